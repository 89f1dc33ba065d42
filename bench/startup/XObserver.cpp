/*
 * Watches an X server as an ordinary client and stands in for the user through XTest. The
 * constructor selects substructure events on the root window and creates one Damage object over
 * it. Every wait method goes through readEvent, which blocks on the connection until a deadline
 * and passes each event, stamped with its arrival time, to handle. handle keeps the map of
 * top-level windows current and sends drawn rectangles to handleDamage, which updates the watched
 * window's painted region and the probe. expectWindow and expectDrawingIn must be called before
 * the action whose result the matching await method collects.
 */
#include "XObserver.h"

#include <X11/extensions/XTest.h>

#include <poll.h>

#include <cstdio>
#include <stdexcept>

namespace {

// Half-open test, so rectangles that only share an edge do not intersect: a at x 0 width 10 and b
// at x 10 fail on 10 < 10. A rectangle of zero width or height never intersects anything.
bool intersects(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// X numbers pointer buttons from 1, and button 1 is the left one.
constexpr unsigned int kLeftButton = 1;

} // namespace

XObserver::XObserver()
{
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr) {
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    // Damage events carry the type m_damageEventBase + XDamageNotify, assigned by the server at
    // run time, so the base is kept for handle.
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &damageErrorBase)) {
        throw std::runtime_error("the X server has no Damage extension");
    }
    int xtestEvent = 0, xtestError = 0, xtestMajor = 0, xtestMinor = 0;
    if (!XTestQueryExtension(m_display, &xtestEvent, &xtestError, &xtestMajor, &xtestMinor)) {
        throw std::runtime_error("the X server has no XTest extension");
    }
    m_root = DefaultRootWindow(m_display);
    // SubstructureNotifyMask on the root delivers create, configure, map, unmap and destroy events
    // for its direct children, which are the top-level windows.
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    // Raw-rectangles mode sends each drawn rectangle as its own event, so every drawing gets its
    // own arrival time.
    m_damage = XDamageCreate(m_display, m_root, XDamageReportRawRectangles);
    m_drawnInWatched = XCreateRegion();
    // The round trip makes the selection and the Damage object exist on the server before the
    // caller's next action, so none of that action's events are lost.
    XSync(m_display, False);
}

XObserver::~XObserver()
{
    // The region and the Damage object are released before the display is closed, because
    // releasing the Damage object needs the open connection.
    XDestroyRegion(m_drawnInWatched);
    XDamageDestroy(m_display, m_damage);
    XCloseDisplay(m_display);
}

void XObserver::expectWindow()
{
    m_expectingWindow = true;
    // Clearing m_watched lets the next qualifying MapNotify pick a new window, and any window
    // picked in an earlier round is forgotten.
    m_watched.reset();
    m_watchedPainted = false;
}

XObserver::PaintedWindow XObserver::awaitPaintedWindow(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!m_watchedPainted) {
        if (!readEvent(deadline)) {
            // The message tells whether no qualifying window was mapped at all, or one was mapped
            // but its whole rectangle was never covered by drawing.
            throw std::runtime_error(m_watched ? "a window was mapped but never drawn whole"
                                               : "no window was mapped");
        }
    }
    // This is cleared only on success. After a time-out with no window chosen, a window mapped
    // later can still become the watched one.
    m_expectingWindow = false;
    return *m_watched;
}

void XObserver::expectDrawingIn(const ScreenRect& area)
{
    m_probe = area;
    // Resetting the recorded time means only drawing that arrives after this call counts.
    m_probeDrawn.reset();
}

XObserver::Clock::time_point XObserver::awaitDrawing(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!m_probeDrawn) {
        if (!readEvent(deadline)) {
            throw std::runtime_error("nothing was drawn where the input went");
        }
    }
    // Dropping the probe stops later drawing over the same area from being matched. The recorded
    // time stays until the next expectDrawingIn.
    m_probe.reset();
    return *m_probeDrawn;
}

void XObserver::awaitUnmapped(Window window, std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        const auto found = m_windows.find(window);
        // Returns at once if the window is not a known top-level, because it was never seen being
        // created or has already been destroyed, or if it is already unmapped.
        if (found == m_windows.end() || !found->second.mapped) {
            return;
        }
        if (!readEvent(deadline)) {
            throw std::runtime_error("a window did not go away");
        }
    }
}

void XObserver::pump(std::chrono::milliseconds duration)
{
    const Clock::time_point deadline = Clock::now() + duration;
    // Each event is handled as it arrives. The loop ends only when the deadline passes with
    // nothing pending.
    while (readEvent(deadline)) {
    }
}

void XObserver::awaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // Each round reads until one quiet period after now or after the last drawing, whichever
        // is later, but never past the deadline. Example: with quiet 100 ms and a last drawing 30
        // ms ago, it reads for 100 ms. If nothing is drawn, 130 ms have passed at the stop and it
        // returns. If something is drawn 40 ms in, only 60 ms have passed since it, so another
        // round begins.
        const Clock::time_point quietEnough = std::max(m_lastDrawing, Clock::now()) + quiet;
        const Clock::time_point stop = std::min(quietEnough, deadline);
        while (readEvent(stop)) {
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline || now - m_lastDrawing >= quiet) {
            return;
        }
    }
}

XObserver::Clock::time_point XObserver::flushNow()
{
    // The time is taken before the flush, so it marks the moment the request starts to leave.
    const Clock::time_point sent = Clock::now();
    XFlush(m_display);
    return sent;
}

XObserver::Clock::time_point XObserver::movePointer(int x, int y)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    return flushNow();
}

XObserver::Clock::time_point XObserver::pressButton()
{
    XTestFakeButtonEvent(m_display, kLeftButton, True, CurrentTime);
    return flushNow();
}

XObserver::Clock::time_point XObserver::releaseButton()
{
    XTestFakeButtonEvent(m_display, kLeftButton, False, CurrentTime);
    return flushNow();
}

void XObserver::tapKey(KeySym key)
{
    const KeyCode code = XKeysymToKeycode(m_display, key);
    // A keycode of 0 means no key in the server's keyboard map produces this keysym.
    if (code == 0) {
        throw std::runtime_error("the X server's keyboard map lacks a key the benchmark types");
    }
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    flushNow();
}

bool XObserver::readEvent(Clock::time_point deadline)
{
    // XPending also flushes any queued output. While no event is queued, the connection's socket
    // is polled for the time left.
    while (XPending(m_display) == 0) {
        // Rounding up turns a remainder under one millisecond into a 1 ms wait, so the loop does
        // not give up while time is still left.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    XEvent event;
    XNextEvent(m_display, &event);
    // The arrival time is taken after the event is dequeued, so any delay in reading is included
    // in it.
    handle(event, Clock::now());
    return true;
}

void XObserver::handle(const XEvent& event, Clock::time_point at)
{
    // Extension event types are assigned at run time, so Damage is checked before the switch over
    // the core event types.
    if (event.type == m_damageEventBase + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        handleDamage({damage.area.x, damage.area.y, damage.area.width, damage.area.height}, at);
        return;
    }
    switch (event.type) {
    case CreateNotify: {
        const XCreateWindowEvent& created = event.xcreatewindow;
        // Only direct children of the root are recorded. Their coordinates are already root
        // coordinates, which is what ScreenRect uses.
        if (created.parent == m_root) {
            m_windows[created.window] =
                TopLevel{{created.x, created.y, created.width, created.height},
                         created.override_redirect != 0,
                         false};
        }
        break;
    }
    case ConfigureNotify: {
        const XConfigureEvent& configured = event.xconfigure;
        if (auto found = m_windows.find(configured.window); found != m_windows.end()) {
            found->second.place = {configured.x, configured.y, configured.width, configured.height};
            // m_watched holds its own copy of the place, so a move or resize of the watched window
            // has to be copied into it as well.
            if (m_watched && m_watched->id == configured.window) {
                m_watched->place = found->second.place;
            }
        }
        break;
    }
    case MapNotify: {
        const auto found = m_windows.find(event.xmap.window);
        if (found == m_windows.end()) {
            break;
        }
        found->second.mapped = true;
        if (m_trace) {
            const ScreenRect& place = found->second.place;
            std::fprintf(stderr, "%14.3f ms  map 0x%lx %dx%d+%d+%d\n",
                         std::chrono::duration<double, std::milli>(at.time_since_epoch()).count(),
                         event.xmap.window, place.width, place.height, place.x, place.y);
        }
        // The first window mapped after expectWindow that is not override-redirect becomes the
        // watched one, and a fresh empty region starts collecting its drawing.
        if (m_expectingWindow && !m_watched && !found->second.overrideRedirect) {
            m_watched = PaintedWindow{event.xmap.window, found->second.place, at, {}};
            XDestroyRegion(m_drawnInWatched);
            m_drawnInWatched = XCreateRegion();
        }
        break;
    }
    case UnmapNotify:
        if (auto found = m_windows.find(event.xunmap.window); found != m_windows.end()) {
            found->second.mapped = false;
        }
        break;
    case DestroyNotify:
        // Destroyed windows leave the map, so awaitUnmapped treats them as gone.
        m_windows.erase(event.xdestroywindow.window);
        break;
    default:
        break;
    }
}

void XObserver::handleDamage(const ScreenRect& area, Clock::time_point at)
{
    // Drawing anywhere on the screen counts for awaitQuiet.
    m_lastDrawing = at;
    if (m_trace) {
        std::fprintf(stderr, "%14.3f ms  drawn %dx%d+%d+%d\n",
                     std::chrono::duration<double, std::milli>(at.time_since_epoch()).count(),
                     area.width, area.height, area.x, area.y);
    }
    // Only the first touching rectangle after expectDrawingIn is recorded.
    if (m_probe && !m_probeDrawn && intersects(area, *m_probe)) {
        m_probeDrawn = at;
    }
    if (!m_watched || m_watchedPainted) {
        return;
    }
    const ScreenRect& place = m_watched->place;
    if (!intersects(area, place)) {
        return;
    }
    XRectangle drawn{static_cast<short>(area.x), static_cast<short>(area.y),
                     static_cast<unsigned short>(area.width),
                     static_cast<unsigned short>(area.height)};
    // Rectangles that touch the window are merged whole into the region. The window counts as
    // painted once the region covers all of it, so drawing in several pieces is enough. Example: a
    // 100x50 window drawn as two 100x25 halves is painted at the arrival of the second half.
    XUnionRectWithRegion(&drawn, m_drawnInWatched, m_drawnInWatched);
    if (XRectInRegion(m_drawnInWatched, place.x, place.y, static_cast<unsigned>(place.width),
                      static_cast<unsigned>(place.height)) == RectangleIn) {
        m_watched->painted = at;
        m_watchedPainted = true;
    }
}
