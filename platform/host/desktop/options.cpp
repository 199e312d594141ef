/*
 * Turns the command line into a device setup, or into a farewell with its text and exit status.
 * CLI11 reads the options and checks the paths; then kind and screen are matched against the known
 * profiles, and folders that were not given get defaults. Errors are thrown along the way and
 * caught in one place, so they share one status and one form.
 */
#include "platform/host/desktop/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <CLI/CLI.hpp>

namespace platform {
namespace {

// Differs from the `EXIT_FAILURE` of a start that fails later, so a script can tell the two apart.
constexpr int usage_error = 2;

struct NamedKind {
    std::string_view name;
    DeviceKind kind;
};

// The first entry is the default of `--device`. The names are also spelled out in the help and in
// `find_profile`'s message, which have to change along with them.
constexpr NamedKind kinds[] = {{"smartphone", DeviceKind::Smartphone},
                               {"pocketpc", DeviceKind::PocketPc},
                               {"pocketpc-softkeys", DeviceKind::PocketPcSoftKeys}};

// Shown as it stands, line breaks and columns included. It describes behaviour that is coded
// elsewhere, such as the input translator's key table, and has to follow it.
constexpr const char* keys_help = R"(Keys:
  Letters, digits             Narrow the list; the number pad gives digits
  Arrow keys                  The direction pad
  Enter                       The action key
  F1, F2                      The left and right soft keys, which can be clicked too
  Ctrl+Enter                  Done, where the title bar or a soft key offers it, and else
                              nothing: it never dials, opens a contact or moves the caret
  Backspace, Esc              Erase and go back; on a Smartphone both are Back
  Mouse                       The stylus; holding it, or the right button, is tap-and-hold

One runs for each home: a second start hands over to it, or says that it does not answer.
Closing the window, Ctrl+C, SIGTERM and SIGHUP end it in order, keeping what was confirmed.)";

// Serves for display and for comparison: 240 by 320 is "240x320", and "240X320" matches nothing.
std::string screen_name(const DeviceProfile& profile) {
    return std::to_string(profile.width) + 'x' + std::to_string(profile.height);
}

std::string screen_names(DeviceKind kind) {
    std::string names;
    for (const DeviceProfile& profile : device_profiles) {
        if (profile.kind == kind) {
            names += (names.empty() ? "" : ", ") + screen_name(profile);
        }
    }
    return names;
}

DeviceProfile find_profile(const std::string& device, const std::string& screen) {
    // The kind is settled first, because the sizes allowed, and those listed in the second
    // message, depend on it.
    const auto* const named = std::ranges::find(kinds, device, &NamedKind::name);
    if (named == std::end(kinds)) {
        throw std::invalid_argument("--device: \"" + device +
                                    "\" is not smartphone, pocketpc or pocketpc-softkeys");
    }
    for (const DeviceProfile& profile : device_profiles) {
        if (profile.kind == named->kind && screen_name(profile) == screen) {
            return profile;
        }
    }
    throw std::invalid_argument("--screen: \"" + screen + "\" is not one of the " + device +
                                "'s sizes: " + screen_names(named->kind));
}

/// A relative path in such a variable is to be ignored.
std::filesystem::path folder_named_by(const char* variable) {
    const char* const value = std::getenv(variable);
    // Unset, empty and relative values all come out as an empty path, which `default_home` takes
    // as absent.
    return value != nullptr && value[0] == '/' ? value : "";
}

std::filesystem::path default_home() {
    // With `XDG_DATA_HOME` at /data the home is /data/dexaro. The fallback below `HOME` is the
    // usual place for such data.
    if (const auto data = folder_named_by("XDG_DATA_HOME"); !data.empty()) {
        return data / "dexaro";
    }
    if (const auto user = folder_named_by("HOME"); !user.empty()) {
        return user / ".local/share/dexaro";
    }
    throw std::invalid_argument("neither XDG_DATA_HOME nor HOME is set: give --home");
}

// CLI11 takes an empty result as a pass and other text as the error. Refusing an empty path here
// lets `parse_options` read an empty `home` or `contacts` as an option that was not given.
std::string require_text(const std::string& path) {
    return path.empty() ? "the path is empty" : "";
}

/// A mistyped address book would start empty, and the first save would make it.
std::string require_folder_or_file(const std::string& path) {
    using enum std::filesystem::file_type;
    std::error_code error;
    // The absolute form shows where a relative path was looked for.
    const std::string named = '"' + std::filesystem::absolute(path, error).string() + "\" ";
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    // Tested before `error`, which a missing path can set too; the other order would lose the
    // plainer message.
    if (type == not_found) {
        return named + "does not exist";
    }
    if (error) {
        return named + "cannot be used: " + error.message();
    }
    // `status` follows symbolic links, so a link to a folder or file passes.
    return type == directory || type == regular ? "" : named + "is neither a folder nor a file";
}

}  // namespace

std::variant<DeviceSetup, Farewell> parse_options(std::span<const char* const> arguments) {
    // The variables hold the defaults, and parsing overwrites only those whose option is given.
    // The default screen does not follow `--device`: if the chosen kind lacks that size,
    // `find_profile` refuses the pair.
    std::string device(kinds[0].name);
    std::string screen = screen_name(DeviceProfile{});
    std::string home;
    std::string contacts;

    CLI::App parser("Dexaro finds a contact as you type, in a window that plays a phone.",
                    "Dexaro2");
    // Options copy these defaults when they are added, so this has to come first. Of a repeated
    // option the last value counts.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("--device", device, "smartphone (default), pocketpc or pocketpc-softkeys")
        ->type_name("KIND");
    parser
        .add_option("--screen", screen,
                    "The screen's size (default " + screen +
                        ")\nSmartphone: " + screen_names(DeviceKind::Smartphone) +
                        "\nPocket PC: " + screen_names(DeviceKind::PocketPc))
        ->type_name("WxH");
    parser.add_option("--home", home, "The device's storage (default $XDG_DATA_HOME/dexaro)")
        ->type_name("DIR")
        ->check(require_text);
    // The check for an empty path is added first, so the file system is not asked about one.
    parser
        .add_option("--contacts", contacts,
                    "A folder of .vcf files, or one such file, which must exist (default "
                    "<home>/contacts)")
        ->type_name("PATH")
        ->check(require_text)
        ->check(require_folder_or_file);
    parser.set_version_flag("--version", "Dexaro " DEXARO_VERSION, "Print the version and exit");
    parser.footer(keys_help);

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        // Kind and screen are valid only as a pair, so they are checked after parsing and not by a
        // validator for each.
        DeviceSetup setup{find_profile(device, screen)};
        setup.home = home.empty() ? default_home() : std::filesystem::absolute(home);
        // Needs `setup.home` to be set already, since the default lies inside it.
        setup.contacts =
            contacts.empty() ? setup.home / "contacts" : std::filesystem::absolute(contacts);
        return setup;
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports help and version by throwing. Both types derive from `std::exception`, so
        // their handlers must stand before the general one, or they would end as usage errors.
        return Farewell{0, parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return Farewell{0, std::string(version.what()) + '\n'};
    } catch (const std::exception& error) {
        // Also catches what `find_profile`, `default_home` and `absolute` throw.
        return Farewell{usage_error, error_line(error.what())};
    }
}

std::string error_line(std::string message) {
    // Keeps a message of several lines on one: "a", a line break and "b" become "Dexaro: a b".
    std::ranges::replace(message, '\n', ' ');
    return "Dexaro: " + message + '\n';
}

}  // namespace platform
