/*
 * Checks kernel objects from the caller's side: threads held back by one event and joined through
 * their handles, then an event handle misused while open and again after it is closed.
 */
#include <gtest/gtest.h>

#include "platform/api/files.h"
#include "platform/api/threads.h"
#include "platform/kernel/kernel.h"

namespace {

TEST(Threads, AnEventReleasesEveryWaiterAndAJoinedThreadsWorkIsSeen) {
    struct Shared {
        UniqueKernelHandle go{CreateEventW()};
        LONG step = 0;
        LONG count = 0;
    } shared;
    const auto work = [](void* parameter) -> DWORD {
        auto& [go, step, count] = *static_cast<Shared*>(parameter);
        WaitForSingleObject(go.get(), INFINITE);
        for (int round = 0; round < step; ++round) {
            InterlockedIncrement(&count);
        }
        return 0;
    };
    const UniqueKernelHandle first(CreateThread(work, &shared));
    const UniqueKernelHandle second(CreateThread(work, &shared));

    // step is a plain field, so it must be written before the event is set; each worker reads it
    // after its wait and adds 1000, which gives 2000.
    shared.step = 1000;
    EventModify(shared.go.get(), EVENT_SET);

    EXPECT_EQ(WaitForSingleObject(first.get(), INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(second.get(), INFINITE), WAIT_OBJECT_0);
    // A finished thread stays signalled, so a repeated wait returns at once.
    EXPECT_EQ(WaitForSingleObject(second.get(), INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(shared.count, 2000);
}

TEST(Handles, OneThatIsStaleOrOfAnotherKindFailsQuietly) {
    const std::size_t before = platform::Kernel::handle_count();
    const HANDLE event = CreateEventW();
    EXPECT_EQ(GetFileSize(event), INVALID_FILE_SIZE);
    EXPECT_FALSE(FindClose(event));
    EXPECT_TRUE(CloseHandle(event));

    EXPECT_FALSE(CloseHandle(event));
    // A closed handle has to fail here at once, since a real wait with INFINITE would hang the
    // test.
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(platform::Kernel::handle_count(), before);
}

}  // namespace
