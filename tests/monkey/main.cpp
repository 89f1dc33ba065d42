// Random use of both windows on the offscreen platform, under the sanitizers when built with
// -DCALCOLO_SANITIZE=ON. Prints the seed first and "actions=N failures=F" last; exits non-zero
// on any failure.
//   calcolo_monkey [--actions N] [--seed S] [--verbose]

#include "Monkey.h"

#include <QApplication>
#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

// With the sanitizers linked in, every report ends the run: the monkey passes only with none.
// The environment's ASAN_OPTIONS and UBSAN_OPTIONS still add to these.
extern "C" const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "strict_init_order=1:check_initialization_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Fontconfig keeps its caches behind pointers that the leak checker cannot follow while the
// program runs, so they look lost when the monkey checks between programs. Only the system's
// library is set aside, never the program's own allocations.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

constexpr int kDefaultActions = 20000;

// What the platform says about itself and about fonts for scripts it cannot shape, again and
// again, and which tells nothing about the program; everything else is passed on.
constexpr std::array<std::string_view, 2> kChatter{
    "This plugin does not support", // raise(), propagateSizeHints()
    "OpenType support missing for",
};

void passOnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const std::string_view chatter : kChatter) {
        if (message.contains(QLatin1StringView(chatter.data(), chatter.size()))) {
            return;
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int usage()
{
    std::fprintf(stderr, "usage: calcolo_monkey [--actions N] [--seed S] [--verbose]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    Monkey::Options options;
    options.actions = kDefaultActions;
    options.seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--actions" && i + 1 < argc) {
            options.actions = std::atoi(argv[++i]);
        } else if (argument == "--seed" && i + 1 < argc) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            return usage();
        }
    }
    if (options.actions <= 0) {
        return usage();
    }

    qInstallMessageHandler(passOnMessage);
    // The monkey plays the window manager itself, which the offscreen platform leaves to it.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qt(qtArgc, qtArgv);

    Monkey monkey(options);
    return monkey.run() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
