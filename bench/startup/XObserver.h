#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <map>
#include <optional>

// A rectangle of the screen, in root window coordinates.
struct ScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    ScreenRect translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

// An X client that watches a private X server without a window manager from
// the outside: which top-level windows are mapped where, and what is drawn
// on the screen (one Damage object on the root window reports every
// rectangle any client draws). It also plays the user through XTest.
//
// Every time is taken on the steady clock when the event is taken off the
// connection; the server's own timestamps are only milliseconds.
class XObserver
{
public:
    using Clock = std::chrono::steady_clock;

    XObserver();
    ~XObserver();
    XObserver(const XObserver&) = delete;
    XObserver& operator=(const XObserver&) = delete;

    struct PaintedWindow
    {
        Window id = None;
        ScreenRect place;
        Clock::time_point mapped;
        Clock::time_point painted;
    };

    // Call before what makes a window appear: the next top-level window mapped
    // after this call is watched until every pixel of it has been drawn.
    void expectWindow();
    PaintedWindow awaitPaintedWindow(std::chrono::milliseconds timeout);

    // Call before the input whose answer is awaited: the first drawing that
    // touches the rectangle after this call.
    void expectDrawingIn(const ScreenRect& area);
    Clock::time_point awaitDrawing(std::chrono::milliseconds timeout);

    void awaitUnmapped(Window window, std::chrono::milliseconds timeout);

    // Reads events for this long, so that nothing queues up unread meanwhile.
    void pump(std::chrono::milliseconds duration);
    // Until nothing has been drawn for `quiet`, or `timeout` has passed.
    void awaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

    // Input through XTest; each call is flushed to the server at once and
    // returns the time just before it was sent.
    Clock::time_point movePointer(int x, int y);
    Clock::time_point pressButton();
    Clock::time_point releaseButton();
    void tapKey(KeySym key);

    // Prints every top-level map and every drawn rectangle to stderr.
    void setTrace(bool trace) { m_trace = trace; }

private:
    struct TopLevel
    {
        ScreenRect place;
        bool overrideRedirect = false;
        bool mapped = false;
    };

    // Reads one event, waiting at most until the deadline; false on time-out.
    bool readEvent(Clock::time_point deadline);
    void handle(const XEvent& event, Clock::time_point at);
    void handleDamage(const ScreenRect& area, Clock::time_point at);
    Clock::time_point flushNow();

    Display* m_display = nullptr;
    Window m_root = None;
    int m_damageEventBase = 0;
    Damage m_damage = 0;
    std::map<Window, TopLevel> m_windows;
    Clock::time_point m_lastDrawing;
    bool m_trace = false;

    bool m_expectingWindow = false;
    std::optional<PaintedWindow> m_watched;
    Region m_drawnInWatched = nullptr;
    bool m_watchedPainted = false;

    std::optional<ScreenRect> m_probe;
    std::optional<Clock::time_point> m_probeDrawn;
};
