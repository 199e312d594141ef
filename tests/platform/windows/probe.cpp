/*
 * Turns the messages that reach a test's windows into short words and lets a test put its own
 * reaction in their place. All `Probe` windows share one static procedure, which finds the object
 * by its handle, notes the message, and then runs the test's handler, paints, or falls back to the
 * default. `ShellProbe` uses the same words but gets its messages through virtual methods. A
 * message for a handle that is not in the map goes to the default procedure unnoted.
 */
#include "tests/platform/windows/probe.h"

#include "platform/graphics/surface.h"

namespace test {
namespace {

std::map<HWND, Probe*> probes;

void note(std::vector<std::string>& heard, UINT message, WPARAM wparam, LPARAM lparam) {
    const std::string number = ' ' + std::to_string(wparam);
    const POINT at = MAKEPOINT(lparam);
    const std::string point = ' ' + std::to_string(at.x) + ',' + std::to_string(at.y);
    // Every text is built for every message, whether or not its parameters hold a number or a
    // point, and only the one looked up is used. For WM_SIZE the "point" is the width and height,
    // as in "size 50,50".
    const std::map<UINT, std::string> words{{WM_DESTROY, "destroy"},
                                            {WM_SIZE, "size" + point},
                                            {WM_ACTIVATE, "activate" + number},
                                            {WM_SETFOCUS, "focus"},
                                            {WM_KILLFOCUS, "unfocus"},
                                            {WM_PAINT, "paint"},
                                            {WM_CLOSE, "close"},
                                            {WM_KEYDOWN, "down" + number},
                                            {WM_KEYUP, "up" + number},
                                            {WM_CHAR, "char" + number},
                                            {WM_IME_COMPOSITION, "composed"},
                                            {WM_TIMER, "timer" + number},
                                            {WM_MOUSEMOVE, "move" + point},
                                            {WM_LBUTTONDOWN, "press" + point},
                                            {WM_LBUTTONUP, "release" + point},
                                            {WM_LBUTTONDBLCLK, "double" + point},
                                            {WM_CAPTURECHANGED, "capture lost"},
                                            {WM_USER, "user" + number}};
    // Messages without a word here are left out, so the tests' lists need not mention them. Adding
    // a word can break tests that match a whole list.
    if (const auto word = words.find(message); word != words.end()) {
        heard.push_back(word->second);
    }
}

}  // namespace

Probe::Probe(DWORD style, HWND parent, const RECT& area) {
    // Without CS_DBLCLKS a second press would come as a plain WM_LBUTTONDOWN. Window class names
    // ignore case, so "probe" below finds this class.
    RegisterClassW({.style = CS_DBLCLKS, .lpfnWndProc = procedure, .lpszClassName = u"Probe"});
    window_ = CreateWindowExW(0, u"probe", u"", style, area.left, area.top, area.right - area.left,
                              area.bottom - area.top, parent, {});
    // The handle is known only now, so messages sent during creation are not noted.
    probes[window_] = this;
}

Probe::~Probe() {
    // Forgetting the window first keeps the messages of its destruction away from an object that
    // is going.
    probes.erase(window_);
    DestroyWindow(window_);
}

LRESULT Probe::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (const auto found = probes.find(window); found != probes.end()) {
        Probe& probe = *found->second;
        note(probe.heard_, message, wparam, lparam);
        // A handler replaces painting as well as the default procedure, and the result is then 0.
        if (probe.on.contains(message)) {
            probe.on[message]();
            return 0;
        }
        if (message == WM_PAINT) {
            probe.paint();
            return 0;
        }
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void Probe::paint() {
    PAINTSTRUCT paint;
    const UniqueBrush brush(CreateSolidBrush(color));
    // BeginPaint limits drawing to the invalid area, so the oversized rectangle fills just that.
    // It also marks the area as valid; otherwise WM_PAINT would keep coming.
    FillRect(BeginPaint(window_, paint), {0, 0, 1000, 1000}, brush.get());
    EndPaint(window_, paint);
}

ShellProbe::ShellProbe(const platform::WindowSpec& spec) {
    create(spec);
    // Drops what was noted during creation, so a test starts with an empty list.
    heard_.clear();
}

LRESULT ShellProbe::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    note(heard_, message, wparam, lparam);
    // A handler here adds to the note and cannot change the result, which is 0 for every message.
    if (on.contains(message)) {
        on[message]();
    }
    return 0;
}

void ShellProbe::on_paint(platform::Surface& surface, const PAINTSTRUCT& paint) {
    surface.fill(paint.rcPaint, pixel);
}

}  // namespace test
