// Starts a command with its output discarded, and prints how many milliseconds pass until
//   exit: it has ended, or
//   list: its window on the X display shows dark text on a light ground. It is then terminated.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A result can be late by about this much, plus the time one look at the window takes.
constexpr auto poll_interval = 250us;
constexpr auto patience = 30s;

/// A strip of the window that crosses the first letters of several rows, and none of the bars.
constexpr XRectangle probe{.x = 80, .y = 200, .width = 16, .height = 200};

// `command` must end with a null pointer, and its first word is looked up in PATH. Only standard
// output is discarded, so the command's errors stay visible.
pid_t start(char** command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The error comes back as the return value and not in `errno`. The actions are destroyed
    // before it is examined, so the throw leaks nothing.
    const int error = posix_spawnp(&child, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
    return child;
}

void await_success(pid_t child) {
    // The raw status is zero only for a normal exit with code 0, so death by a signal counts as
    // failure too.
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("the command failed");
    }
}

// The window must be viewable and reach at least 96 by 400 pixels, or `XGetImage` cannot read the
// strip.
bool shows_text(Display* display, Window window) {
    XImage* const image =
        XGetImage(display, window, probe.x, probe.y, probe.width, probe.height, AllPlanes, ZPixmap);
    int dark = 0;
    for (int y = 0; y < probe.height; ++y) {
        for (int x = 0; x < probe.width; ++x) {
            // Green alone decides, compared in place without shifting. With a mask of 0xff00, a
            // green of 127 is dark and 128 is not.
            dark += (XGetPixel(image, x, y) & image->green_mask) < image->green_mask / 2 ? 1 : 0;
        }
    }
    XDestroyImage(image);
    // Of the 3200 pixels, 1 to 1599 must be dark. None means that no text is there yet, and half
    // or more means a dark ground.
    return dark > 0 && dark < probe.width * probe.height / 2;
}

/// False if that takes too long.
bool await_text(Display* display) {
    Window window = None;
    for (const auto give_up = Clock::now() + patience; Clock::now() < give_up;) {
        // Does not block, so the time limit holds. The window mapped last is the one watched.
        if (XEvent event; XCheckTypedEvent(display, MapNotify, &event) != 0) {
            window = event.xmap.window;
        }
        if (window != None && shows_text(display, window)) {
            return true;
        }
        std::this_thread::sleep_for(poll_interval);
    }
    return false;
}

Clock::duration time_to_exit(char** command) {
    const auto started = Clock::now();
    await_success(start(command));
    return Clock::now() - started;
}

Clock::duration time_to_list(char** command) {
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("no display");
    }
    // The server must know of this wish before the command starts, or the window could be mapped
    // unnoticed. `XSync` sees to that.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = Clock::now();
    const pid_t child = start(command);
    const bool shown = await_text(display);
    const auto elapsed = Clock::now() - started;

    // The time has been taken by now, so shutting down is not counted. The command must answer
    // SIGTERM by exiting with code 0.
    kill(child, SIGTERM);
    await_success(child);
    XCloseDisplay(display);
    // Thrown only after the child has been reaped, so a timeout leaves no process behind.
    if (!shown) {
        throw std::runtime_error("no list was shown");
    }
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // More than two arguments means that there is a command, and its tail of `argv` already
        // ends with null.
        const std::string_view until = argc > 2 ? argv[1] : "";
        if (until != "exit" && until != "list") {
            throw std::runtime_error("give exit or list, and a command");
        }
        const std::chrono::duration<double, std::milli> elapsed =
            until == "exit" ? time_to_exit(argv + 2) : time_to_list(argv + 2);
        std::cout << elapsed.count() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "stopwatch: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
