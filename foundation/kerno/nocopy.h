#pragma once

namespace kerno {

/// Base of the classes whose objects have an identity: they are neither copied nor moved.
class Nocopy {
public:
    Nocopy(const Nocopy&) = delete;
    Nocopy& operator=(const Nocopy&) = delete;

protected:
    Nocopy() = default;
    ~Nocopy() = default;
};

}  // namespace kerno
