#include "foundation/os/fatal_error.h"

#include "foundation/kerno/thread.h"
#include "foundation/os/log.h"
#include "platform/api/shell.h"
#include "platform/api/system.h"
#include "platform/api/windows.h"

namespace os {

void fatal_error(std::u16string_view where, std::u16string_view what) {
    // The message box runs a message loop, in which the caller's strings may change.
    const std::u16string caption(where);
    const std::u16string text(what);

    log() << "Gluck: " << text << " @ " << caption << "\n";
    log().flush();
    OutputDebugStringW(kerno::concat(text, " @ ", caption));
    if (!kerno::Thread::is_worker()) {
        MessageBoxW(GetForegroundWindow(), text, caption, MB_OK);
    }
    TerminateProcess(1);
}

}  // namespace os
