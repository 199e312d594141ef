#pragma once

namespace kerno {

/// Counts seconds, in steps of a millisecond, from its construction.
class Stopwatch {
public:
    Stopwatch();
    double elapsed() const;

private:
    unsigned start_;
};

/// Seconds since the program was loaded.
double seconds_since_start();

}  // namespace kerno
