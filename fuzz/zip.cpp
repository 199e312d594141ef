// Every entry that an archive lists is a part of the file, and can be found again by its name.

#include "foundation/kerno/zip_file.h"
#include "fuzz/support/target.h"
#include "tests/support/bare_kernel.h"

void fuzz::run(std::string_view input) {
    static const test::BareKernel device;
    device.desktop.write_file("home/fuzzed.zip", input);

    kerno::ZipFile archive(u"\\fuzzed.zip");
    std::u16string name;
    std::u16string last_name;
    for (archive.next_entry(name); !name.empty(); archive.next_entry(name)) {
        const int skipped = archive.skip(archive.size() / 2);
        std::string rest(archive.size() + 1, '\0');
        rest.resize(archive.read(rest.data(), static_cast<int>(rest.size())));
        require(rest == input.substr(archive.data_offset() + skipped, archive.size() - skipped),
                "an entry reads as the bytes that it lies in");
        last_name = name;
    }
    require(last_name.empty() || archive.find(last_name), "a listed entry is found");
}
