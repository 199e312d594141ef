/*
 * Builds the device's storage and registry over its home folder and publishes the kernel through
 * one atomic pointer.
 */
#include "platform/kernel/kernel.h"

#include <atomic>

#include "platform/kernel/kernel_object.h"
#include "platform/kernel/registry_file.h"
#include "platform/kernel/storage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::atomic<Kernel*> running_kernel = nullptr;

}  // namespace

Kernel::Kernel(const DeviceProfile& profile, const fs::path& home, const fs::path& shipped,
               const Clock& clock)
    : profile_(profile),
      home_(fs::absolute(home)),
      shipped_(shipped.empty() ? shipped : fs::absolute(shipped)),
      clock_(clock),
      storage_(std::make_unique<Storage>(home_, shipped_)),
      registry_(std::make_unique<RegistryFile>(home_ / "registry.ini")) {
    // Comes last, so `current()` never returns a kernel whose construction threw.
    running_kernel = this;
}

Kernel::~Kernel() { running_kernel = nullptr; }

Kernel* Kernel::current() { return running_kernel; }

// Counts the process's table, so objects that outlive a kernel still count.
std::size_t Kernel::handle_count() { return KernelObjects::instance().size(); }

}  // namespace platform
