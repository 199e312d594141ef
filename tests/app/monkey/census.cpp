/*
 * Counts the windows, graphics objects, menus, kernel handles and file descriptors that are open
 * at one moment, so that two moments can be compared. A caller can merge several censuses into a
 * highest level with most_of and then have grown_since name what rose above it. Both go through
 * one table of labels and member pointers.
 */
#include "tests/app/monkey/census.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/kernel/kernel.h"
#include "platform/shell/shell.h"
#include "platform/windows/window_manager.h"

namespace test {
namespace {

// A field that is not listed here stays zero in most_of and is never reported by grown_since.
constexpr std::pair<const char*, std::size_t Census::*> counts[] = {
    {"windows", &Census::windows},
    {"device contexts", &Census::device_contexts},
    {"bitmaps", &Census::bitmaps},
    {"fonts", &Census::fonts},
    {"brushes", &Census::brushes},
    {"menus", &Census::menus},
    {"kernel handles", &Census::kernel_handles},
    {"file descriptors", &Census::file_descriptors},
};

std::size_t open_file_descriptors() {
    // Reading the folder opens a descriptor of its own, which is counted too. It adds the same one
    // to each census, so differences are not affected.
    const std::filesystem::directory_iterator folder("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(folder), end(folder)));
}

}  // namespace

Census take_census() {
    platform::Graphics& graphics = platform::Graphics::instance();
    return {
        .windows = platform::WindowManager::current()->window_count(),
        .device_contexts = graphics.table(HDC{}).size(),
        .bitmaps = graphics.table(HBITMAP{}).size(),
        .fonts = graphics.table(HFONT{}).size(),
        .brushes = graphics.table(HBRUSH{}).size(),
        .menus = platform::Shell::current()->menus().size(),
        .kernel_handles = platform::Kernel::handle_count(),
        .file_descriptors = open_file_descriptors(),
    };
}

Census most_of(const Census& a, const Census& b) {
    Census most;
    for (const auto& [name, count] : counts) {
        most.*count = std::max(a.*count, b.*count);
    }
    return most;
}

std::string grown_since(const Census& before, const Census& now) {
    std::string grown;
    for (const auto& [name, count] : counts) {
        // Counts that fell are left out: windows 3 to 2 and fonts 5 to 7 give only "fonts 5 -> 7".
        if (now.*count > before.*count) {
            grown += std::string(grown.empty() ? "" : ", ") + name + " " +
                     std::to_string(before.*count) + " -> " + std::to_string(now.*count);
        }
    }
    return grown;
}

}  // namespace test
