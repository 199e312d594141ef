#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/kerno/point.h"
#include "foundation/os/finder.h"

struct SkinEntry {
    /// The file name without its extension.
    std::u16string title;
    std::u16string path;
    std::u16string skin_name;
};

/// Lists the skins whose header bears a name and suits this device and screen: those at or below
/// `path`, those in the Windows folder, and those below the folders that the sub-keys of
/// `registry_key` name.
class SkinFinder final : public os::Finder {
public:
    SkinFinder(std::u16string_view path, std::u16string_view skin_name, kerno::Point screen_size,
               std::u16string_view registry_key);

    bool on_file(const std::u16string& path) override;
    bool on_dir(const std::u16string& path) override;

    std::vector<SkinEntry> entries;

private:
    std::u16string skin_name_;
    kerno::Point screen_size_;
};
