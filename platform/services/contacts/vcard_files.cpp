#include "platform/services/contacts/vcard_files.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/services/vcard/ascii.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Adds the folder's own vCard files and sub-folders to the two lists.
std::error_code list_folder(const fs::path& folder, std::vector<std::string>& files,
                            std::set<fs::path>& folders) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string& path = entry->path().native();
        if (path[path.rfind('/') + 1] == '.') {
            continue;
        }
        if (std::error_code ignored; entry->is_directory(ignored)) {
            folders.insert(entry->path());
        } else if (is_vcard_name(path)) {
            files.push_back(path);
        }
    }
    return error;
}

}  // namespace

bool is_vcard_name(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && vcard::is_keyword(name.substr(dot), ".VCF");
}

std::vector<std::string> list_vcard_files(const fs::path& folder, const UnreadableFolder& report) {
    std::vector<std::string> files;
    std::set<fs::path> pending{folder};
    std::set<fs::path> visited;
    while (!pending.empty()) {
        const fs::path next = pending.extract(pending.begin()).value();
        std::error_code error;
        if (const fs::path real = fs::canonical(next, error);
            !error && visited.insert(real).second) {
            error = list_folder(next, files, pending);
        }
        if (error && error != std::errc::no_such_file_or_directory) {
            report(next, error);
        }
    }
    std::ranges::sort(files);
    return files;
}

fs::path folder_for_new_card(const fs::path& root, const std::vector<std::string>& files) {
    std::map<fs::path, int> counts;
    for (const std::string& file : files) {
        ++counts[fs::path(file).parent_path() / ""];
    }
    if (counts.empty() || counts.contains(root / "")) {
        return root;
    }
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })
        ->first;
}

}  // namespace platform
