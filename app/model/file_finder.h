#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/os/finder.h"

/// Lists the files directly in a folder that match a mask.
class FileFinder final : public os::Finder {
public:
    FileFinder(std::u16string_view folder, std::u16string_view mask) {
        find(folder, mask, u"*", false);
    }

    bool on_file(const std::u16string& path) override {
        paths.push_back(path);
        return true;
    }

    std::vector<std::u16string> paths;
};
