/*
 * Writes a finished skin to disk, either as one archive or as loose files, from the same encoded
 * skin and the same list of picture files.
 */
#include "tools/skin_compiler/output.h"

#include "tools/skin_compiler/encoder.h"
#include "tools/skin_compiler/files.h"

namespace skin_compiler {

void save_archive(const Skin& skin, const std::filesystem::path& file) {
    // A copy, since the skin itself goes in front of the pictures.
    std::vector<NamedFile> entries = skin.pictures.files();
    entries.insert(entries.begin(), {"main.skin", encode(skin)});
    write_file(file, make_archive(entries));
}

void save_plain(const Skin& skin, const std::filesystem::path& file) {
    write_file(file, encode(skin));
    for (const NamedFile& picture : skin.pictures.files()) {
        write_file(file.parent_path() / picture.name, picture.bytes);
    }
}

}  // namespace skin_compiler
