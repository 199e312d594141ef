#pragma once

#include <vector>

#include "foundation/os/fatal_error.h"

namespace vestor {

/// A list that only grows at its end, and in which an index outside it is a fatal error.
template <class Element>
class VBCollection : std::vector<Element> {
    using Elements = std::vector<Element>;

public:
    using Elements::begin;
    using Elements::emplace_back;
    using Elements::empty;
    using Elements::end;

    int size() const { return static_cast<int>(Elements::size()); }

    Element& operator[](int pos) { return Elements::operator[](checked(pos)); }
    const Element& operator[](int pos) const { return Elements::operator[](checked(pos)); }

private:
    int checked(int pos) const {
        if (pos < 0 || pos >= size()) {
            os::fatal_error(u"VBCollection::operator[]", u"pos is invalid");
        }
        return pos;
    }
};

}  // namespace vestor
