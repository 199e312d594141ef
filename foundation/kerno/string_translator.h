#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/kerno/streams.h"

namespace kerno {

/// The texts of a language file, by key.
///
/// An entry is a key, white space and a text that runs to the end of its line. That white space may
/// hold line ends, so a key alone on its line takes the next one as its text; after a key that ends
/// in "=" the text begins at once. "//" in place of a key begins a comment. The last entry wins.
class StringTranslator {
public:
    StringTranslator() = default;
    explicit StringTranslator(std::u16string_view path);
    virtual ~StringTranslator() = default;

    /// Adds the file's entries. False, with nothing changed, when it cannot be opened or read
    /// whole.
    bool load(std::u16string_view path);
    bool load(ResourceReader& file);

    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;

    /// Of the file last loaded.
    const std::u16string& path() const { return path_; }

private:
    void parse(std::u16string_view text);

    std::map<std::u16string, std::u16string, std::less<>> table_;
    std::u16string path_;
};

}  // namespace kerno
