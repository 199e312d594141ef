// Preloaded into the program: notes each change of the environment or the locale that it makes
// while it runs more than one thread, which glibc does not allow. The lines, with a backtrace, are
// appended to the file that LONE_THREAD_REPORT names. Other programs that the script starts also
// load it, and are left alone.

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* watched_program = "Dexaro2";
constexpr int deepest_frames = 32;

/// Empty where nothing is watched. Read before main, while the process has one thread.
char report[4096];

int thread_count() {
    int count = 0;
    if (DIR* const tasks = ::opendir("/proc/self/task")) {
        while (const dirent* const task = ::readdir(tasks)) {
            count += task->d_name[0] != '.' ? 1 : 0;
        }
        ::closedir(tasks);
    }
    return count;
}

void check(const char* call, const char* argument) {
    const int saved_errno = errno;
    if (report[0] != '\0') {
        if (const int threads = thread_count(); threads > 1) {
            const int file = ::open(report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (file >= 0) {
                ::dprintf(file, "%s(%s) beside %d other threads, in process %d:\n", call,
                          argument != nullptr ? argument : "", threads - 1, ::getpid());
                void* frames[deepest_frames];
                ::backtrace_symbols_fd(frames, ::backtrace(frames, deepest_frames), file);
                ::close(file);
            }
        }
    }
    errno = saved_errno;
}

template <class Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void choose() {
    const char* const path = std::getenv("LONE_THREAD_REPORT");
    if (path != nullptr && std::strcmp(program_invocation_short_name, watched_program) == 0) {
        std::strncpy(report, path, sizeof report - 1);
    }
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite) {
    check("setenv", name);
    return real<int (*)(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

int unsetenv(const char* name) {
    check("unsetenv", name);
    return real<int (*)(const char*)>("unsetenv")(name);
}

int putenv(char* assignment) {
    check("putenv", assignment);
    return real<int (*)(char*)>("putenv")(assignment);
}

int clearenv() {
    check("clearenv", nullptr);
    return real<int (*)()>("clearenv")();
}

/// Asking for the locale changes nothing.
char* setlocale(int category, const char* locale) {
    if (locale != nullptr) {
        check("setlocale", locale);
    }
    return real<char* (*)(int, const char*)>("setlocale")(category, locale);
}

}  // extern "C"
