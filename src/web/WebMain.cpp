// The module's entry point. For now it carries the integer core into the page and says so; the
// windows arrive with the toolkit-neutral frame.
#include "app/IntegerText.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// What the core makes of a typed text: the number written back, or the message of the failure.
// Lets the browser tests see that a throw is caught inside the module and that text crosses into
// it and back as UTF-8.
std::string convertTyped(const std::string& typed)
{
    try {
        return IntegerToText(TextToInteger(typed));
    } catch (const Exception& failure) {
        return failure.Message();
    }
}

} // namespace

int main()
{
    emscripten::val::global("document")["documentElement"].call<void>(
        "setAttribute", std::string("data-engine"), std::string("ready"));
    return 0;
}

EMSCRIPTEN_BINDINGS(calcolo)
{
    emscripten::function("convertTyped", &convertTyped);
}
