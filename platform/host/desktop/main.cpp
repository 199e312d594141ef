#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/api/system.h"
#include "platform/api/windows.h"
#include "platform/graphics/graphics.h"
#include "platform/host/desktop/options.h"
#include "platform/host/desktop/sdl_display.h"
#include "platform/host/desktop/termination_signals.h"
#include "platform/kernel/heap.h"
#include "platform/kernel/instances/named_mutex.h"

namespace platform {
namespace {

/// The screen, the window, its back buffer and the skin's pictures, with a small address book.
constexpr std::size_t heap_at_first_frame = 8 << 20;

std::filesystem::path shipped_folder() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share/dexaro";
}

int say(const Farewell& farewell) {
    std::fputs(farewell.text.c_str(), farewell.status == 0 ? stdout : stderr);
    return farewell.status;
}

/// Said by a start that found the home's running instance but could not hand over to it.
std::string unanswered_line(pid_t process) {
    const std::string which = process > 0 ? " (process " + std::to_string(process) + ")" : "";
    return error_line("the running instance" + which + " does not answer");
}

int run_device(DeviceSetup setup) {
    expect_heap_growth(heap_at_first_frame);
    setup.shipped = shipped_folder();
    // Here the process still has one thread, and SDL needs that while it starts: it sets the
    // environment and the locale, which glibc cannot do beside another thread, and it may fork. So
    // the display comes first, and then the font list's thread.
    SdlDisplay display(setup.shipped / "icon.bmp");
    Graphics::preload_fonts();
    const TerminationListener listener([&] {
        end_rather_than_wait_for_another_process();
        display.terminate();
    });
    const RealClock clock;
    const Device device(setup, clock, display);
    const int status = WinMain(program_instance, {}, u"", SW_SHOWNORMAL);
    const auto silent = device.silent_instance();
    return silent ? say({EXIT_FAILURE, unanswered_line(*silent)}) : status;
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    using namespace platform;
    catch_termination_signals();
    try {
        const auto request = parse_options({argv, argv + argc});
        const auto* const setup = std::get_if<DeviceSetup>(&request);
        return setup != nullptr ? run_device(*setup) : say(std::get<Farewell>(request));
    } catch (const std::filesystem::filesystem_error& error) {
        return say({EXIT_FAILURE, error_line("cannot use " + error.path1().string() + ": " +
                                             error.code().message())});
    } catch (const std::exception& error) {
        return say({EXIT_FAILURE, error_line(error.what())});
    }
}
