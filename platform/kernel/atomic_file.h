#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace platform {

/// Makes `bytes` the contents of the file at `path`, which need not exist. Whatever fails, and
/// whenever the process dies, the file is either the old one or the new one, whole.
///
/// An error means that the old file is still there. Permissions are kept, a write-protected file
/// is refused, and a symbolic link stays a link to the replaced file. A crash may leave a hidden
/// draft beside it, for `remove_abandoned_drafts`. Any thread.
///
/// `last_check` runs when only the rename is left, and calls it off by returning an error.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path,
                                           std::string_view bytes,
                                           const std::function<std::error_code()>& last_check = {});

/// Where `replace_file` writes the draft for `path`: beside the file that its links lead to.
std::filesystem::path draft_folder_of(const std::filesystem::path& path);

/// Deletes the drafts in `folder` that saves on this machine left when they were cut off, by a
/// kill or a power cut. A save holds a lock on its draft for as long as it runs, which the system
/// lets go when the process dies, so a locked draft is kept. So is every draft of another machine
/// that shares the folder through a synchronising tool, as only that one can tell whether its save
/// still runs: its own next start deletes it. Other files, links and folders are never touched.
///
/// Fails quietly: another start may have been quicker. Any thread.
void remove_abandoned_drafts(const std::filesystem::path& folder);

/// Deletes the file, or the link if it is one, so that it stays deleted after a power cut.
[[nodiscard]] std::error_code remove_file(const std::filesystem::path& path);

}  // namespace platform
