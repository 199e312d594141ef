#include "foundation/kerno/stopwatch.h"

#include "platform/api/system.h"

namespace kerno {
namespace {

const Stopwatch since_start;

}  // namespace

Stopwatch::Stopwatch() : start_(GetTickCount()) {}

double Stopwatch::elapsed() const { return (GetTickCount() - start_) * 0.001; }

double seconds_since_start() { return since_start.elapsed(); }

}  // namespace kerno
