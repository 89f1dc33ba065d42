#pragma once

#include <emscripten/val.h>

#include <deque>
#include <functional>
#include <string>

// DOM event listeners that run C++. Each listener is a small JavaScript function that hands its
// event and its number to the module's one exported dispatcher, so the page needs no eval and
// no script of its own per listener. The listeners live as long as this object: its destructor
// removes them.
class EventListeners
{
public:
    using Callback = std::function<void(const emscripten::val& event)>;

    EventListeners() = default;
    ~EventListeners();

    EventListeners(const EventListeners&) = delete;
    EventListeners& operator=(const EventListeners&) = delete;

    // capture: run before the listeners of the target and of the elements in between.
    void listen(const emscripten::val& target, const char* type, Callback callback,
                bool capture = false);

    // Where every listener arrives. Nothing thrown gets past it into the browser's dispatch: an
    // exception here is a fault of the program, reported on the console and otherwise ignored.
    static void dispatch(int id, const emscripten::val& event);

private:
    struct Entry
    {
        // Made in place: even a handle moved out of a temporary is released with a call.
        Entry(emscripten::EM_VAL removal, int id)
            : remove(emscripten::val::take_ownership(removal)), id(id)
        {
        }

        emscripten::val remove; // takes the listener off its target
        int id = 0;
    };

    // Never moved once listening: copying a handle to the page costs a call into it.
    std::deque<Entry> m_entries;
};
