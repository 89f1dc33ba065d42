// Divides the screen of $DISPLAY into monitors, as a desktop with several
// monitors side by side has them, and keeps them until it is stopped: the
// X server forgets the monitors a client made once it disconnects. Prints
// "ready" once the server has them.
//
//   monitors NAME:WIDTHxHEIGHT+X+Y[:primary] ...
//
// The first monitor also takes the screen's one output, so that the
// server's own monitor covering the whole screen goes away.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Monitor
{
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool primary = false;
};

bool parse(const char* text, Monitor& monitor)
{
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr || colon == text) {
        return false;
    }
    monitor.name.assign(text, colon);
    int consumed = 0;
    if (std::sscanf(colon + 1, "%dx%d+%d+%d%n", &monitor.width, &monitor.height, &monitor.x,
                    &monitor.y, &consumed) != 4) {
        return false;
    }
    const char* rest = colon + 1 + consumed;
    monitor.primary = std::strcmp(rest, ":primary") == 0;
    return monitor.primary || *rest == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: monitors NAME:WIDTHxHEIGHT+X+Y[:primary] ...\n", stderr);
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fputs("monitors: cannot open the display\n", stderr);
        return 1;
    }
    Display* const x = display.get();
    const Window root = DefaultRootWindow(x);
    const std::unique_ptr<XRRScreenResources, void (*)(XRRScreenResources*)> resources(
        XRRGetScreenResources(x, root), XRRFreeScreenResources);
    if (!resources || resources->noutput < 1) {
        std::fputs("monitors: the screen has no RandR output\n", stderr);
        return 1;
    }
    // 96 pixels to the inch, as the server's own screen has them.
    const auto millimetres = [](int pixels) { return pixels * 254 / 960; };
    for (int i = 1; i < argc; ++i) {
        Monitor wanted;
        if (!parse(argv[i], wanted)) {
            std::fprintf(stderr, "monitors: cannot read %s\n", argv[i]);
            return 2;
        }
        const bool ownsOutput = i == 1;
        XRRMonitorInfo* monitor = XRRAllocateMonitor(x, ownsOutput ? 1 : 0);
        monitor->name = XInternAtom(x, wanted.name.c_str(), False);
        monitor->primary = wanted.primary ? True : False;
        monitor->automatic = False;
        monitor->x = wanted.x;
        monitor->y = wanted.y;
        monitor->width = wanted.width;
        monitor->height = wanted.height;
        monitor->mwidth = millimetres(wanted.width);
        monitor->mheight = millimetres(wanted.height);
        if (ownsOutput) {
            monitor->outputs[0] = resources->outputs[0];
        }
        XRRSetMonitor(x, root, monitor);
        XRRFreeMonitors(monitor);
    }
    XSync(x, False);

    int count = 0;
    XRRMonitorInfo* made = XRRGetMonitors(x, root, True, &count);
    XRRFreeMonitors(made);
    if (count != argc - 1) {
        std::fprintf(stderr, "monitors: the server has %d monitors, not %d\n", count, argc - 1);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    // Until stopped; the monitors go with the connection.
    pause();
    return 0;
}
