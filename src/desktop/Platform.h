#pragma once

#include <QByteArray>

namespace desktop {

// What the program asks of the operating system beneath Qt, where Linux
// needs its own answer.
class Platform
{
public:
    // Before the application object: the session bus, if any, is one that is
    // already running. Left alone, D-Bus starts one of its own when the session
    // names none ("autolaunch"), and that daemon outlives the program and
    // leaves a file in the home folder. Without a bus there is simply no
    // accessibility bus.
    static void keepToRunningSessionBus();

    // While Qt opens the display, what libraries write straight to the error
    // output (the X library writes an X server's reason for refusing the
    // program there) is held back; released, it is passed on, or dropped
    // when the program gives its own account of the failure.
    static void holdErrorOutput();
    static void releaseErrorOutput(bool passOn);

    // The executable's full path as the system holds it, in bytes: Qt gives an
    // empty path for a file name that is not valid UTF-8.
    static QByteArray executablePath();

    // Qt reports a touch screen among the input devices (after the application object).
    static bool hasTouchScreen();

    // Whether another process of this user, started on this program's display,
    // runs a program of this name (the short name the kernel keeps of it): as
    // Orca itself finds another Orca, here on one desktop only.
    static bool runsOnThisDisplay(const QByteArray& programName);
};

} // namespace desktop
