#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/test_device.h"
#include "toolkit/skin/properties.h"

// Skins for tests, compiled from source text. docs/skins.md has the whole language; in short:
//
//     name "Dexaro_2.0"                      // The header is optional.
//     devices "SP"
//     screen 120, 160                        // A 240x320 device loads this skin at scale 2.
//
//     let side = 20                          // Numbers (+ - * / %), #RRGGBB colours, "texts".
//
//     template square(x, y) {                // Any statements, to be used again.
//         point Position = x, y
//         point Size = side, side * 2
//     }
//
//     form Main {
//         point Size = 120, 130
//         picture Background = solid #FFFFFF             // One pixel, stretched.
//
//         control btnOk "Auto.Button" {                  // With a class, it is listed as well.
//             use square(4, 8)
//             int WantFocus = 0                          // A later value replaces an earlier one.
//             string Text = "{side} wide"
//             color Color = #102030
//             font Font = "9 1 0 0 Roboto"               // Points, bold, italic, underline, face.
//             picture Normal = solid #FF0000 size 9, 9 border 3      // Or: border 1, 2, 3, 4
//             picture Pressed = solid #00FF0080 size 8, 8 tiled      // With an alpha mask.
//         }
//         control "made in code" { }                     // Only a section. Any name may be quoted.
//     }
//
//     kind Item { int Height = 20 }                      // Line breaks mean nothing.

namespace test {

/// Compiles `source` into an archive at `file`, below the home, and gives its path on the device.
/// A mistake in the source throws, with its line.
std::u16string write_skin(TestDevice& device, std::string_view source,
                          const std::filesystem::path& file = "program/fixture.skin");

/// Compiles `source` and loads it for the device's screen. A second call changes the skin.
void load_skin(TestDevice& device, vestor::Properties& properties, std::string_view source);

}  // namespace test
