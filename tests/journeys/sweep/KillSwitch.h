#pragma once

#include <QString>

#include <functional>

/// Kills this process in the middle of its work on files. A timer would nearly always miss writes that take less than a
/// millisecond, so this program stands between the libraries and the system calls that change files, and counts them.
namespace KillSwitch {

/// From now on, every call of this thread that changes a path for which `isWatched` holds is a step. The process gets
/// SIGKILL at step `fatalStep`, counted from 1: before the call, or for a write after half of its bytes.
void arm(std::function<bool(const QString &path)> isWatched, int fatalStep = 0);
int stepCount();

} // namespace KillSwitch
