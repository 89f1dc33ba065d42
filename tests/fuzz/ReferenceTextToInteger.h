#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A second reading of typed numbers, written to be obviously right rather than fast, for the
// fuzz targets to hold TextToInteger against. Empty when the text is not a valid integer.
std::optional<std::int32_t> ReferenceTextToInteger(std::string_view text);

// The message TextToInteger must fail with for `text`.
std::string ReferenceRejection(std::string_view text);
