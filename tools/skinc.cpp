#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/skin_compiler/files.h"
#include "tools/skin_compiler/output.h"
#include "tools/skin_compiler/parser.h"

int main(int argc, char** argv) try {
    std::string source;
    std::string output;
    bool plain = false;

    CLI::App options("Compiles a skin for Dexaro.");
    options.add_option("source", source, "The skin's source")->required();
    options.add_option("output", output, "The .skin file to write")->required();
    options.add_flag("--plain", plain, "Write no archive, but the pictures beside the skin");
    CLI11_PARSE(options, argc, argv);

    const auto save = plain ? skin_compiler::save_plain : skin_compiler::save_archive;
    save(skin_compiler::parse(skin_compiler::require_file(source), source), output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
