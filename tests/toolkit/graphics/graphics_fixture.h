#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/kernel/kernel.h"
#include "tests/support/log_capture.h"
#include "tests/support/sheet.h"
#include "tests/support/temporary_directory.h"
#include "toolkit/graphics/picture.h"
#include "tools/skin_compiler/archive.h"

namespace test {

/// A canvas over a whole sheet.
struct Easel : Sheet {
    using Sheet::Sheet;

    vestor::CanvasImpl impl{context(), {}, {surface().width(), surface().height()}};
    vestor::Canvas canvas{impl};
};

/// As much of a device as pictures and fonts need: storage, a log and graphics.
class GraphicsFixture : public testing::Test {
protected:
    using Files = std::vector<skin_compiler::NamedFile>;

    static constexpr std::u16string_view archive_path = u"\\art\\pictures.zip";

    /// Replaces the archive and the files beside it.
    void install(const Files& entries, const Files& beside = {}) const {
        std::filesystem::remove_all(home.path() / "art");
        home.write_file("art/pictures.zip", skin_compiler::make_archive(entries));
        for (const auto& [name, bytes] : beside) {
            home.write_file("art/" + name, bytes);
        }
    }

    /// The picture named "p".
    static vestor::Picture load(int scale = 1) { return {archive_path, u"p", true, scale}; }

    /// Over a background of 'o'.
    static Art drawn(const vestor::Picture& picture, kerno::Point size) {
        const Easel easel(size.x, size.y, 'o');
        picture.draw(easel.canvas, {}, size);
        return easel.art();
    }

    TemporaryDirectory home;
    platform::ManualClock clock;
    platform::Kernel kernel{{}, home.path(), {}, clock};
    platform::Graphics graphics{{}};
};

}  // namespace test
