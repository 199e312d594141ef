#pragma once

namespace platform {

/// From now on, a thread that waits for a named mutex that another process holds ends the process
/// at once, with status 0; so does one that waits already. Such a wait is the start of an instance
/// while the home's running one finishes its own, which may be stuck: it has begun nothing that it
/// could lose, and it could not hear a request to end in order before the wait is over. Any thread,
/// a signal's listener too.
void end_rather_than_wait_for_another_process();

}  // namespace platform
