#include "web/EventListeners.h"

#include "web/ListenerGuard.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

// A listener that hands its event straight to calcoloDispatch (EventListeners.js); what it hands
// back removes it.
extern "C" emscripten::EM_VAL jsListen(emscripten::EM_VAL target, const char* type, int id,
                                       bool capture);

namespace {

using emscripten::val;

// Every listener's callback, by its number less one; a removed one's place is empty, for the next
// listener to take: the page makes only a few dozen, most of them at start.
std::vector<EventListeners::Callback>& callbacks()
{
    static std::vector<EventListeners::Callback> registered;
    return registered;
}

int registered(EventListeners::Callback callback)
{
    std::vector<EventListeners::Callback>& all = callbacks();
    auto free = std::find(all.begin(), all.end(), nullptr);
    if (free == all.end()) {
        free = all.insert(all.end(), nullptr);
    }
    *free = std::move(callback);
    return static_cast<int>(free - all.begin()) + 1;
}

void reportFault(const char* what)
{
    val::global("console").call<void>("error", std::string("calcolo: ") + what);
}

} // namespace

EventListeners::~EventListeners()
{
    for (Entry& entry : m_entries) {
        entry.remove();
        callbacks()[entry.id - 1] = nullptr;
    }
}

void EventListeners::listen(const val& target, const char* type, Callback callback, bool capture)
{
    const int id = registered(std::move(callback));
    m_entries.emplace_back(jsListen(target.as_handle(), type, id, capture), id);
}

void EventListeners::dispatch(int id, const val& event)
{
    if (id < 1 || static_cast<std::size_t>(id) > callbacks().size() || !callbacks()[id - 1]) {
        return;
    }
    // A copy: the callback may remove its own listener, or add another where it was.
    const Callback callback = callbacks()[id - 1];
    runGuarded(callback, event, reportFault);
}

extern "C" EMSCRIPTEN_KEEPALIVE void calcoloDispatch(int id, emscripten::EM_VAL event)
{
    EventListeners::dispatch(id, val::take_ownership(event));
}
