#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>

// What the kernel counts of a process's use of the processor: clock ticks
// (USER_HZ) of user and system time for the whole process, and per thread
// the context switches (each one a wake-up or a preemption) and the exact
// run time in nanoseconds.
struct CpuUse
{
    struct Thread
    {
        std::string name;
        long long switches = 0;
        long long runNanoseconds = 0;
    };

    long long ticks = 0;
    std::map<pid_t, Thread> threads;

    long long switches() const;
    long long runNanoseconds() const;
};

// What happened between two readings; threads present only in one count from zero.
struct CpuUseDelta
{
    long long ticks = 0;
    long long switches = 0;
    long long runNanoseconds = 0;
    std::map<std::string, long long> switchesByThread; // only threads that switched

    static CpuUseDelta between(const CpuUse& before, const CpuUse& after);
};

// A program started with fork and exec, its output thrown away, nothing
// added to its environment. Stopped by its PID when this goes away.
class ChildProcess
{
public:
    using Clock = std::chrono::steady_clock;

    explicit ChildProcess(const std::string& path);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // Taken in the child just before execve.
    Clock::time_point execTime() const;

    bool running();
    long long peakResidentKiB() const; // VmHWM
    CpuUse cpuUse() const;

    void stop();

private:
    pid_t m_pid = -1;
    long long* m_execNanoseconds = nullptr; // shared with the child
    bool m_reaped = false;
};
