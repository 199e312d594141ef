#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

/// Whether the name ends in ".vcf", in any case.
bool is_vcard_name(std::string_view name);

using UnreadableFolder = std::function<void(const std::string& folder, std::error_code why)>;

/// The vCard files in and below `folder`, sorted. Hidden files and folders, where other programs
/// keep drafts and history, are left out, and a folder that links lead to twice counts once. Those
/// of the files that are symbolic links are added to `links` too, where it is given, unsorted.
std::vector<std::string> list_vcard_files(const std::filesystem::path& folder,
                                          const UnreadableFolder& report,
                                          std::vector<std::string>* links = nullptr);

/// Where a new card goes: into `root`, unless all of `files` are in sub-folders. That is how
/// synchronising tools keep their collections, and only there would they see it; the fullest one
/// gets it.
std::filesystem::path folder_for_new_card(const std::filesystem::path& root,
                                          const std::vector<std::string>& files);

}  // namespace platform
