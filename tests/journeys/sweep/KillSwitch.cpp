/*
 * Defines write, rename, unlink and their like under the C library's own names, so that calls from
 * the libraries land here first and are then passed on to the real functions. Until arm() is
 * called, they go straight through. After that, calls on watched paths are counted, and the chosen
 * one kills the process.
 */
#include "KillSwitch.h"

#include <QFile>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>

namespace {

std::function<bool(const QString &)> watches;
// Calls of other threads are not counted, which keeps their timing out of the numbering.
thread_local bool isArmed = false;
int fatal = 0;
int steps = 0;

bool isFatal(const char *path)
{
    // The order of the tests matters: `watches` is empty before arm(), and calling it would throw.
    // Counting begins at 1, so a `fatal` of 0 never matches and the run only counts.
    return isArmed && watches(QFile::decodeName(path)) && ++steps == fatal;
}

bool isFatal(int descriptor)
{
    if (!isArmed)
        return false;
    char path[PATH_MAX] = {};
    // readlink() adds no terminating zero; the zeroed buffer and the byte held back provide it.
    return readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path - 1) > 0 &&
           isFatal(path);
}

template <typename Function>
Function *original(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

/// One step on `file`, a path or a descriptor, by the C library's function of that name.
template <typename... Arguments>
int step(auto file, const char *name, Arguments... arguments)
{
    if (isFatal(file))
        raise(SIGKILL);
    return original<int(Arguments...)>(name)(arguments...);
}

} // namespace

void KillSwitch::arm(std::function<bool(const QString &)> isWatched, int fatalStep)
{
    watches = std::move(isWatched);
    fatal = fatalStep;
    isArmed = true;
}

int KillSwitch::stepCount()
{
    return steps;
}

extern "C" {

ssize_t write(int descriptor, const void *bytes, size_t count)
{
    static const auto next = original<ssize_t(int, const void *, size_t)>("write");
    if (isFatal(descriptor)) {
        next(descriptor, bytes, count / 2);
        raise(SIGKILL);
    }
    return next(descriptor, bytes, count);
}

int fdatasync(int descriptor)
{
    return step(descriptor, "fdatasync", descriptor);
}

int rename(const char *from, const char *to) noexcept
{
    return step(to, "rename", from, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags) noexcept
{
    return step(to, "renameat2", fromFolder, from, toFolder, to, flags);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) noexcept
{
    return step(to, "linkat", fromFolder, from, toFolder, to, flags);
}

int unlink(const char *path) noexcept
{
    return step(path, "unlink", path);
}

int rmdir(const char *path) noexcept
{
    return step(path, "rmdir", path);
}

} // extern "C"
