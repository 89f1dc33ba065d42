#pragma once

#include <QByteArray>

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

    // The executable's full path as the system holds it, in bytes: Qt gives an
    // empty path for a name that is not valid in the locale's encoding.
    static QByteArray executablePath();
};
