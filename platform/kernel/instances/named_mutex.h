#pragma once

namespace platform {

/// Whether a thread waits for a named mutex that another process holds, as a start does while the
/// home's running instance finishes its own. Until then it has begun nothing that it could lose.
/// Any thread, a signal's listener too.
bool waits_for_another_process();

}  // namespace platform
