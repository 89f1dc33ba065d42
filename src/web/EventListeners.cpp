#include "web/EventListeners.h"

#include "web/ListenerGuard.h"

#include <emscripten/emscripten.h>

#include <unordered_map>
#include <utility>

// A listener that hands its event straight to calcoloDispatch (EventListeners.js); what it hands
// back removes it.
extern "C" emscripten::EM_VAL jsListen(emscripten::EM_VAL target, const char* type, int id,
                                       bool capture);

namespace {

using emscripten::val;

std::unordered_map<int, EventListeners::Callback>& callbacks()
{
    static std::unordered_map<int, EventListeners::Callback> registered;
    return registered;
}

int nextId()
{
    static int last = 0;
    return ++last;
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
        callbacks().erase(entry.id);
    }
}

void EventListeners::listen(const val& target, const char* type, Callback callback, bool capture)
{
    const int id = nextId();
    callbacks().emplace(id, std::move(callback));
    m_entries.emplace_back(jsListen(target.as_handle(), type, id, capture), id);
}

void EventListeners::dispatch(int id, const val& event)
{
    const auto found = callbacks().find(id);
    if (found == callbacks().end()) {
        return;
    }
    // A copy: the callback may remove its own listener.
    const Callback callback = found->second;
    runGuarded(callback, event, reportFault);
}

extern "C" EMSCRIPTEN_KEEPALIVE void calcoloDispatch(int id, emscripten::EM_VAL event)
{
    EventListeners::dispatch(id, val::take_ownership(event));
}
