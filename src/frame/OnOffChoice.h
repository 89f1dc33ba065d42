#pragma once

#include <optional>

// Whether a part of the program a teacher may turn on or off (the keypad, the voice) is on: what
// the page's address or the command line forces, else what was chosen last on this device, else
// what the device itself suggests.
struct OnOffChoice
{
    std::optional<bool> forced;
    std::optional<bool> remembered;
    bool suggested = false;

    constexpr bool isOn() const { return forced.value_or(remembered.value_or(suggested)); }
};
