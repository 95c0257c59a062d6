#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

/// What the benchmark programs share: how a figure is measured and how it is reported.
namespace Measure {

/// Prepares and measures one run, and gives what it cost.
using Sample = std::function<double()>;

/// The processor time of all threads. Unlike the wall clock it does not count waiting for a busy machine.
inline double cpuSeconds(const std::function<void()> &work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The processor time that all living threads of `process` have had so far. Finer than the clock ticks of its status.
inline double cpuSecondsOf(pid_t process)
{
    double nanoseconds = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedule(task.path() / "schedstat");
        double onProcessor = 0;
        if (schedule >> onProcessor)
            nanoseconds += onProcessor;
    }
    return nanoseconds / 1e9;
}

/// In KiB. `field` is "VmRSS" for what the process holds now and "VmHWM" for the most that it has held.
inline double memoryOf(pid_t process, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1));
    }
    std::abort();
}

/// Takes the sample in a child process, which has to ask the system for its memory as a starting app does. Within one
/// process a small run gets the pages that a large one left for nothing, while the large one pays for new ones each
/// time. Only for programs that have started no thread.
inline double inChildProcess(const Sample &sample)
{
    int ends[2];
    if (pipe(ends) != 0)
        std::abort();
    double cost = 0;
    const pid_t child = fork();
    if (child == 0) {
        cost = sample();
        std::_Exit(write(ends[1], &cost, sizeof cost) == sizeof cost ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    if (read(ends[0], &cost, sizeof cost) != sizeof cost)
        std::abort();
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return cost;
}

/// The upper middle of an even number of values.
inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The median of `subject` over `baseline`. The two of a pair run back to back, so that a change in the machine's speed
/// affects both. A first pair warms the caches and does not count.
inline double medianRatio(int pairs, const Sample &subject, const Sample &baseline)
{
    subject();
    baseline();
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        const double cost = subject();
        ratios.push_back(cost / baseline());
    }
    return median(ratios);
}

/// Prints "name value limit" for each figure and remembers whether one missed.
class Report {
public:
    void add(const char *name, double value, double limit)
    {
        std::printf("%s %.3f %g\n", name, value, limit);
        std::fflush(stdout);
        m_isWithinLimits = m_isWithinLimits && value <= limit;
    }

    int exitCode() const { return m_isWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    bool m_isWithinLimits = true;
};

} // namespace Measure
