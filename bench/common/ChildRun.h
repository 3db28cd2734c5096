#pragma once

// Runs a piece of work in a process of its own, so that its time and peak
// resident memory are its own: the answer comes back through a pipe, the
// peak from the kernel's account of the child.

#include <chrono>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct ChildOutcome
{
    std::string answer;
    double seconds = 0;
    long peakKB = 0;
    // The child's processor time, user and system: the figure to trust on
    // a loaded machine.
    double processorSeconds = 0;
    // The child exited with code 0; otherwise answer says how it ended.
    bool ended = false;
};

// work() returns the answer (a std::string); it runs in the child only.
template<class Work>
ChildOutcome inChild(Work&& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {"no pipe", 0, 0, false};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string answer = work();
        (void)!write(fds[1], answer.data(), answer.size());
        _exit(0);
    }
    close(fds[1]);
    ChildOutcome o;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        o.answer.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.peakKB = usage.ru_maxrss;
    o.processorSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    o.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!o.ended)
        o.answer = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                       : "exit code " + std::to_string(WEXITSTATUS(status));
    return o;
}

// The machine's load averages over 1, 5 and 15 minutes, as the kernel gives them.
inline std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}
