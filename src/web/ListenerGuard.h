#pragma once

#include <emscripten/val.h>

#include <functional>

// The last resort of every listener: nothing thrown gets past it into the browser's dispatch. An
// exception here is a fault of the program, handed to `report` and otherwise ignored.
//
// The only code of the front end built to catch: with emscripten's exceptions each call made where
// an exception could pass costs a round trip through JavaScript, so the rest of the front end is
// built without them, and this file makes no call into the page itself.
void runGuarded(const std::function<void(const emscripten::val&)>& listener,
                const emscripten::val& event, void (*report)(const char* what));
