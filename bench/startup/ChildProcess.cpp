/*
 * Starts a program with fork and exec, with its standard streams on /dev/null, and reads its
 * memory and processor use from /proc. The child writes its steady-clock time just before execv
 * into an anonymous shared mapping made before fork, so the parent reads it through execTime.
 * cpuUse takes a snapshot of the process's ticks and of each thread's switches and run time, and
 * CpuUseDelta::between subtracts two snapshots thread by thread. running reaps the child with
 * waitpid and remembers it; stop, also run by the destructor, sends SIGTERM and then SIGKILL after
 * a grace period, and the mapping is released only afterwards.
 */
#include "ChildProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Exit status of the child when execv returns, meaning the program could not be run; _exit leaves
// out the atexit handlers and the stdio buffers copied by fork.
constexpr int kExecFailed = 127;
// stop waits up to five seconds after SIGTERM, checking every 10 ms.
constexpr auto kStopGrace = std::chrono::seconds(5);
constexpr auto kStopPoll = std::chrono::milliseconds(10);
// After the command name in /proc/PID/stat: state is field 3, utime 14, stime 15.
constexpr int kUtimeAfterName = 14 - 3;

// An unreadable or missing file gives an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives 0 when the field is absent; stoll skips the blanks after the colon and stops at the unit,
// so "VmHWM:   1234 kB" gives 1234.
long long statusField(const std::string& status, const std::string& name)
{
    // Every field but the first starts a line; "\nvoluntary" is not "nonvoluntary".
    const std::string key = '\n' + name + ':';
    const std::size_t at = status.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    return std::stoll(status.substr(at + key.size()));
}

std::string firstLine(const std::string& text)
{
    // Without a newline the whole text is returned; comm ends with one, and it is dropped here.
    return text.substr(0, text.find('\n'));
}

} // namespace

long long CpuUse::switches() const
{
    long long total = 0;
    for (const auto& [tid, thread] : threads) {
        total += thread.switches;
    }
    return total;
}

long long CpuUse::runNanoseconds() const
{
    long long total = 0;
    for (const auto& [tid, thread] : threads) {
        total += thread.runNanoseconds;
    }
    return total;
}

// Only threads present in the later reading are counted, so a thread that ended in between adds
// nothing. For example 10 switches before and 15 after add 5, and a new thread with 3 adds 3.
// Threads with the same name add up under one key.
CpuUseDelta CpuUseDelta::between(const CpuUse& before, const CpuUse& after)
{
    CpuUseDelta delta;
    delta.ticks = after.ticks - before.ticks;
    for (const auto& [tid, thread] : after.threads) {
        const auto earlier = before.threads.find(tid);
        const long long switches =
            thread.switches - (earlier != before.threads.end() ? earlier->second.switches : 0);
        const long long run =
            thread.runNanoseconds -
            (earlier != before.threads.end() ? earlier->second.runNanoseconds : 0);
        delta.switches += switches;
        delta.runNanoseconds += run;
        if (switches != 0) {
            delta.switchesByThread[thread.name] += switches;
        }
    }
    return delta;
}

ChildProcess::ChildProcess(const std::string& path)
{
    // A shared anonymous mapping made before fork stays shared with the child, so its write is
    // seen by the parent; it is set to zero first, and execTime reads zero until the child has
    // written.
    void* shared =
        mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::runtime_error("mmap failed");
    }
    m_execNanoseconds = static_cast<long long*>(shared);
    *m_execNanoseconds = 0;

    m_pid = fork();
    if (m_pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (m_pid == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        *m_execNanoseconds = Clock::now().time_since_epoch().count();
        execv(path.c_str(), argv);
        _exit(kExecFailed);
    }
}

ChildProcess::~ChildProcess()
{
    // The child is stopped before the mapping it writes to is released.
    stop();
    munmap(m_execNanoseconds, sizeof(long long));
}

ChildProcess::Clock::time_point ChildProcess::execTime() const
{
    return Clock::time_point(Clock::duration(*m_execNanoseconds));
}

bool ChildProcess::running()
{
    if (m_reaped) {
        return false;
    }
    int status = 0;
    // Once waitpid has reaped the child, its PID cannot be waited for again, so m_reaped answers
    // from then on.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_reaped = true;
        return false;
    }
    return true;
}

long long ChildProcess::peakResidentKiB() const
{
    // Readable only while the child's /proc entry exists; afterwards the empty read gives 0.
    return statusField(readFile("/proc/" + std::to_string(m_pid) + "/status"), "VmHWM");
}

CpuUse ChildProcess::cpuUse() const
{
    const std::string proc = "/proc/" + std::to_string(m_pid);
    CpuUse use;
    const std::string stat = readFile(proc + "/stat");
    // The command name in parentheses may hold blanks or ')', so parsing starts two characters
    // after the last ')', at the state field; skipping 11 fields leaves utime and then stime.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < kUtimeAfterName; ++i) {
        fields >> field;
    }
    long long utime = 0, stime = 0;
    fields >> utime >> stime;
    use.ticks = utime + stime;

    DIR* tasks = opendir((proc + "/task").c_str());
    if (tasks == nullptr) {
        return use;
    }
    // Each entry of task is one thread, named by its thread ID; "." and ".." are skipped.
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string task = proc + "/task/" + entry->d_name;
        const std::string status = readFile(task + "/status");
        CpuUse::Thread thread;
        thread.name = firstLine(readFile(task + "/comm"));
        thread.switches = statusField(status, "voluntary_ctxt_switches") +
                          statusField(status, "nonvoluntary_ctxt_switches");
        std::istringstream schedstat(readFile(task + "/schedstat"));
        // The first number of schedstat is the thread's time on the processor, in nanoseconds.
        schedstat >> thread.runNanoseconds;
        use.threads[static_cast<pid_t>(std::stoi(entry->d_name))] = thread;
    }
    closedir(tasks);
    return use;
}

void ChildProcess::stop()
{
    // Nothing to do once the child has ended and been reaped.
    if (!running()) {
        return;
    }
    kill(m_pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + kStopGrace;
    while (running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(kStopPoll);
    }
    if (running()) {
        kill(m_pid, SIGKILL);
        // After SIGKILL the wait blocks until the child is gone, then marks it reaped.
        waitpid(m_pid, nullptr, 0);
        m_reaped = true;
    }
}
