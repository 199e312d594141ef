#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/api/types.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/device_profile.h"

namespace platform {

class RegistryFile;
class Storage;

/// The one module that the device runs.
inline constexpr HINSTANCE program_instance{0x10000};
inline constexpr std::u16string_view program_path = u"\\program\\Dexaro2";

/// The running device's identity, storage, registry and clock.
///
/// At most one exists at a time. Any thread may use it, but none while it is made or destroyed.
class Kernel {
public:
    /// `shipped` is the folder seen beneath the program's folder, or empty. `clock` must outlive
    /// the kernel. Creates the home; throws `std::filesystem::filesystem_error` if it cannot.
    Kernel(const DeviceProfile& profile, const std::filesystem::path& home,
           const std::filesystem::path& shipped, const Clock& clock);
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;
    ~Kernel();

    /// Null while no device runs.
    static Kernel* current();

    /// How many files, searches, keys, events, mutexes and threads are open in this process.
    static std::size_t handle_count();

    const DeviceProfile& profile() const { return profile_; }
    /// Absolute.
    const std::filesystem::path& home() const { return home_; }
    const std::filesystem::path& shipped() const { return shipped_; }
    const Clock& clock() const { return clock_; }

    const Storage& storage() const { return *storage_; }
    RegistryFile& registry() { return *registry_; }

private:
    DeviceProfile profile_;
    std::filesystem::path home_;
    std::filesystem::path shipped_;
    const Clock& clock_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<RegistryFile> registry_;
};

}  // namespace platform
