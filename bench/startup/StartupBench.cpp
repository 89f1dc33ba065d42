// Start-up time, peak memory, idle cost and responsiveness of the drill
// against the bare Qt program, on a private X server without a window
// manager. Nothing is asked of the programs measured: they are started with
// fork and exec and watched from outside as X clients and through /proc.
//
//   startup_bench PROGRAM BASELINE [--runs N] [--clicks N] [--idle-seconds N] [--startup-only]
//                 [--trace]

#include "ChildProcess.h"
#include "Summary.h"
#include "XObserver.h"

#include <X11/keysym.h>

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Defaults: 15 runs of each program, 100 clicks and 5 s for each idle reading.
struct Options
{
    std::string program;
    std::string baseline;
    int runs = 15;
    int clicks = 100;
    int idleSeconds = 5;
    bool startupOnly = false;
    bool trace = false;
};

// parse rejects fewer runs than this.
constexpr int kLeastRuns = 7;
constexpr auto kWindowTimeout = 20s;
constexpr auto kStepTimeout = 5s;
// Time given to a program after its window has been painted, before memory or idle readings are
// taken.
constexpr auto kSettleAfterStart = 1s;
// Passed with kStepTimeout to awaitQuiet after each step.
constexpr auto kQuiet = 50ms;
constexpr auto kHeld = 20ms;
// Start-up time and peak memory are met when the ratio of the medians, program over baseline, is
// at most 1.10.
constexpr double kStartupTarget = 1.10;
constexpr double kMemoryTarget = 1.10;
// One frame at 60 Hz is about 16.7 ms; the median paint time must be below it.
constexpr double kFrameAt60Hz = 1000.0 / 60.0;

// Centres of the elements used, from the top-left of each window's client
// area (the design tables place them; no window manager adds a border).
struct Spot
{
    int x = 0;
    int y = 0;
};
constexpr Spot kAddition{28, 204};  // "+"
constexpr Spot kFirstOk{628, 144};  // "OK" after the first operand
constexpr Spot kSecondOk{628, 192}; // "OK" after the second operand
constexpr Spot kGo{628, 256};       // "VAI"
constexpr Spot kClose{469, 324}; // the result window's button ("ESCI" or "RIPROVA" after a verdict)
// The rectangle of the baseline's "ESCI" button inside its window.
constexpr ScreenRect kBaselineButton{456, 312, 75, 25};

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Options may come anywhere among the arguments; any other argument is positional, and there must
// be exactly two: program, then baseline.
Options parse(int argc, char* argv[])
{
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the number and skips it; stoi throws on a non-number, and
        // main reports it.
        auto number = [&] {
            if (i + 1 >= argc) {
                throw std::runtime_error("missing number after " + std::string(arg));
            }
            return std::stoi(argv[++i]);
        };
        if (arg == "--runs") {
            options.runs = number();
        } else if (arg == "--clicks") {
            options.clicks = number();
        } else if (arg == "--idle-seconds") {
            options.idleSeconds = number();
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--startup-only") {
            options.startupOnly = true;
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() != 2) {
        throw std::runtime_error(
            "usage: startup_bench PROGRAM BASELINE [--runs N] [--clicks N] [--idle-seconds N] "
            "[--startup-only] [--trace]");
    }
    if (options.runs < kLeastRuns) {
        throw std::runtime_error("at least 7 runs each");
    }
    options.program = positional[0];
    options.baseline = positional[1];
    return options;
}

// Input as a user gives it, each action followed by a wait for quiet, so the next action starts
// only after the program has answered.
class Session
{
public:
    explicit Session(XObserver& x) : m_x(x) {}

    void click(const ScreenRect& window, Spot spot)
    {
        m_x.movePointer(window.x + spot.x, window.y + spot.y);
        m_x.pressButton();
        m_x.pump(kHeld);
        m_x.releaseButton();
        m_x.awaitQuiet(kQuiet, kStepTimeout);
    }

    void type(std::string_view digits)
    {
        for (char digit : digits) {
            // The keysyms of the digits follow one another, so '7' gives XK_7; only digits make
            // sense here.
            m_x.tapKey(XK_0 + (digit - '0'));
        }
        m_x.awaitQuiet(kQuiet, kStepTimeout);
    }

private:
    XObserver& m_x;
};

// ---- start-up and memory -------------------------------------------------

struct StartupRun
{
    double toMapped = 0; // ms from exec
    double toPainted = 0;
    double cpuToPainted = 0; // ms run by all threads, read at once after the paint
    double peakKiB = 0;
};

StartupRun startOnce(XObserver& x, const std::string& path)
{
    // The expectation is set before the child exists, so its new window cannot be missed.
    x.expectWindow();
    ChildProcess child(path);
    const XObserver::PaintedWindow window = x.awaitPaintedWindow(kWindowTimeout);
    // Both times count from the child's own timestamp just before exec; processor use is read
    // right after the paint.
    StartupRun run{milliseconds(window.mapped - child.execTime()),
                   milliseconds(window.painted - child.execTime()),
                   static_cast<double>(child.cpuUse().runNanoseconds()) / 1e6, 0};
    x.pump(kSettleAfterStart);
    if (!child.running()) {
        throw std::runtime_error(path + " ended by itself");
    }
    // Read before stop, while the child's /proc entry still exists.
    run.peakKiB = static_cast<double>(child.peakResidentKiB());
    child.stop();
    // Waiting for the window to go and for quiet keeps one run from overlapping the next.
    x.awaitUnmapped(window.id, kStepTimeout);
    x.awaitQuiet(kQuiet, kStepTimeout);
    return run;
}

void printRow(const char* name, const Summary& s, const char* unit)
{
    std::printf("  %-9s median %9.1f   min %9.1f   max %9.1f  %s\n", name, s.median, s.min, s.max,
                unit);
}

// The ratio of the medians is the figure held against the target; the
// ratio of the minima is the cost with the least interference from whatever
// else the machine runs, for judging a ratio taken on a busy machine.
void printRatio(const Summary& program, const Summary& baseline, double target)
{
    // The ratio of the medians is compared with the target, with no guard for a zero median in the
    // baseline.
    const double ratio = program.median / baseline.median;
    std::printf("  ratio program/baseline (medians): %.3f   target <= %.2f: %s   (minima: %.3f)\n",
                ratio, target, ratio <= target ? "met" : "MISSED", program.min / baseline.min);
}

void startupAndMemory(XObserver& x, const Options& options)
{
    std::printf("== Start-up and peak memory: %d runs each, alternating, after one warm-up each\n",
                options.runs);
    // Warm-up runs whose figures are thrown away; after them the two programs take turns, so any
    // drift in the machine falls on both.
    startOnce(x, options.program);
    startOnce(x, options.baseline);
    std::vector<StartupRun> program, baseline;
    for (int i = 0; i < options.runs; ++i) {
        program.push_back(startOnce(x, options.program));
        baseline.push_back(startOnce(x, options.baseline));
        std::fprintf(stderr,
                     "  run %d: program %.1f ms (processor %.1f ms) %.0f KiB, "
                     "baseline %.1f ms (processor %.1f ms) %.0f KiB\n",
                     i + 1, program.back().toPainted, program.back().cpuToPainted,
                     program.back().peakKiB, baseline.back().toPainted,
                     baseline.back().cpuToPainted, baseline.back().peakKiB);
    }
    // The pointer to member picks which figure of every run is summarised.
    auto summary = [](const std::vector<StartupRun>& runs, double StartupRun::*field) {
        std::vector<double> values;
        for (const StartupRun& run : runs) {
            values.push_back(run.*field);
        }
        return Summary::of(values);
    };
    const Summary programPainted = summary(program, &StartupRun::toPainted);
    const Summary baselinePainted = summary(baseline, &StartupRun::toPainted);
    const Summary programMemory = summary(program, &StartupRun::peakKiB);
    const Summary baselineMemory = summary(baseline, &StartupRun::peakKiB);

    std::printf("exec -> main window mapped (ms)\n");
    printRow("program", summary(program, &StartupRun::toMapped), "ms");
    printRow("baseline", summary(baseline, &StartupRun::toMapped), "ms");
    std::printf("exec -> main window mapped and painted whole (ms)\n");
    printRow("program", programPainted, "ms");
    printRow("baseline", baselinePainted, "ms");
    printRatio(programPainted, baselinePainted, kStartupTarget);
    std::printf("processor time of all threads, exec -> painted (ms), for the record\n");
    const Summary programCpu = summary(program, &StartupRun::cpuToPainted);
    const Summary baselineCpu = summary(baseline, &StartupRun::cpuToPainted);
    printRow("program", programCpu, "ms");
    printRow("baseline", baselineCpu, "ms");
    std::printf("  ratio program/baseline (medians): %.3f   (minima: %.3f)\n",
                programCpu.median / baselineCpu.median, programCpu.min / baselineCpu.min);
    std::printf("peak resident memory 1 s after painted (VmHWM, KiB)\n");
    printRow("program", programMemory, "KiB");
    printRow("baseline", baselineMemory, "KiB");
    printRatio(programMemory, baselineMemory, kMemoryTarget);
}

// ---- idle cost ----------------------------------------------------------

void idle(XObserver& x, const ChildProcess& child, const Options& options, const char* what)
{
    // Settles first so that the work of the previous step is not counted as idle.
    x.pump(kSettleAfterStart);
    const CpuUse before = child.cpuUse();
    x.pump(std::chrono::seconds(options.idleSeconds));
    // Threads that ended during the reading are not counted.
    const CpuUseDelta used = CpuUseDelta::between(before, child.cpuUse());
    std::printf("  %-58s ticks %lld   wake-ups %lld   run %.3f ms", what, used.ticks, used.switches,
                used.runNanoseconds / 1e6);
    for (const auto& [thread, switches] : used.switchesByThread) {
        std::printf("   [%s %lld]", thread.c_str(), switches);
    }
    std::printf("\n");
}

// ---- the program: idle, then responsiveness ------------------------------

struct Verdict
{
    XObserver::PaintedWindow window;
    double toMapped = 0; // ms from the release of "VAI"
    double toPainted = 0;
};

// The click acts on the button's release: that is when the time starts.
Verdict pressGo(XObserver& x, const ScreenRect& exercise)
{
    x.movePointer(exercise.x + kGo.x, exercise.y + kGo.y);
    x.pressButton();
    x.pump(kHeld);
    // Set before the release, because the result window appears in answer to it.
    x.expectWindow();
    const Clock::time_point released = x.releaseButton();
    // Both times count from the moment the release was sent.
    Verdict verdict{x.awaitPaintedWindow(kStepTimeout), 0, 0};
    verdict.toMapped = milliseconds(verdict.window.mapped - released);
    verdict.toPainted = milliseconds(verdict.window.painted - released);
    x.awaitQuiet(kQuiet, kStepTimeout);
    return verdict;
}

void programIdleAndResponse(XObserver& x, const Options& options)
{
    Session user(x);
    x.expectWindow();
    ChildProcess child(options.program);
    // Only the window's position is kept; the clicks are placed relative to it.
    const ScreenRect exercise = x.awaitPaintedWindow(kWindowTimeout).place;

    std::printf("== Idle cost over %d s (CPU ticks of %ld Hz; wake-ups = context switches of "
                "all threads)\n",
                options.idleSeconds, sysconf(_SC_CLK_TCK));
    idle(x, child, options, "program after start-up, focus on the push button ESCI");

    // One exercise up to its verdict: 3 + 4, answered 7.
    user.click(exercise, kAddition);
    user.type("3");
    user.click(exercise, kFirstOk);
    user.type("4");
    user.click(exercise, kSecondOk);
    user.type("7");
    const Verdict firstVerdict = pressGo(x, exercise);
    const XObserver::PaintedWindow& result = firstVerdict.window;
    idle(x, child, options, "program after a verdict, focus on the result window's button");

    // Closing the result window leaves the focus in the entry field for the third idle reading.
    user.click(result.place, kClose);
    x.awaitUnmapped(result.id, kStepTimeout);
    idle(x, child, options, "program, focus in the entry field (caret blinks)");

    // Responsiveness: the answer alternates between right (7) and wrong (8),
    // so both verdicts are shown.
    std::printf("== \"VAI\" released -> result window mapped and painted whole, %d clicks\n",
                options.clicks);
    std::printf("  first verdict (the window's first show): mapped %.1f ms, painted %.1f ms\n",
                firstVerdict.toMapped, firstVerdict.toPainted);
    std::vector<double> toPainted, toMapped;
    for (int i = 0; i < options.clicks; ++i) {
        // BackSpace removes the one-digit answer before the next one is typed; i = 0 types 8, the
        // wrong answer.
        x.tapKey(XK_BackSpace);
        user.type(i % 2 == 0 ? "8" : "7");
        const Verdict verdict = pressGo(x, exercise);
        toPainted.push_back(verdict.toPainted);
        toMapped.push_back(verdict.toMapped);
        user.click(verdict.window.place, kClose);
        x.awaitUnmapped(verdict.window.id, kStepTimeout);
        x.awaitQuiet(kQuiet, kStepTimeout);
    }
    // Checked after the loop, so a program that ended makes the run fail instead of reporting
    // figures.
    if (!child.running()) {
        throw std::runtime_error("the program ended during the clicks");
    }
    const Summary painted = Summary::of(toPainted);
    printRow("mapped", Summary::of(toMapped), "ms");
    printRow("painted", painted, "ms");
    // The target is met only when the median is strictly below one frame.
    std::printf("  median under one frame at 60 Hz (%.1f ms): %s\n", kFrameAt60Hz,
                painted.median < kFrameAt60Hz ? "met" : "MISSED");
}

// ---- the baseline: idle, and the floor of input to paint ------------------

void baselineIdleAndFloor(XObserver& x, const Options& options)
{
    Session user(x);
    x.expectWindow();
    ChildProcess child(options.baseline);
    const ScreenRect window = x.awaitPaintedWindow(kWindowTimeout).place;
    idle(x, child, options, "baseline after start-up, focus in the entry field (caret)");
    // The same button in screen coordinates, for the presses; the click just above uses its centre
    // relative to the window.
    const ScreenRect button = kBaselineButton.translated(window.x, window.y);
    user.click(window, {kBaselineButton.centreX(), kBaselineButton.centreY()});
    idle(x, child, options, "baseline, focus on a push button");

    std::printf("== Floor: button pressed -> its sunken face painted, baseline, %d presses\n",
                options.clicks);
    std::vector<double> latencies;
    for (int i = 0; i < options.clicks; ++i) {
        // The pointer is moved and quiet awaited first, so that a hover repaint is not taken for
        // the press.
        x.movePointer(button.centreX(), button.centreY());
        x.awaitQuiet(kQuiet, kStepTimeout);
        // Set before the press, so that the first drawing inside the button after it gives the
        // latency.
        x.expectDrawingIn(button);
        const Clock::time_point pressed = x.pressButton();
        latencies.push_back(milliseconds(x.awaitDrawing(kStepTimeout) - pressed));
        x.pump(kHeld);
        x.releaseButton();
        x.awaitQuiet(kQuiet, kStepTimeout);
    }
    printRow("painted", Summary::of(latencies), "ms");
}

} // namespace

int main(int argc, char* argv[])
{
    // Any failure prints its message and gives exit status 1; the destructors of the ChildProcess
    // objects run while unwinding and stop their programs.
    try {
        const Options options = parse(argc, argv);
        XObserver x;
        x.setTrace(options.trace);
        startupAndMemory(x, options);
        // With --startup-only, the idle and responsiveness parts are skipped.
        if (options.startupOnly) {
            return 0;
        }
        programIdleAndResponse(x, options);
        baselineIdleAndFloor(x, options);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "startup_bench: %s\n", failure.what());
        return 1;
    }
}
