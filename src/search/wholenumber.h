// Strict whole-number conversion of typed texts (result counts, page limits, counts in
// INI files). Anything that is not wholly a 32-bit whole number gives the caller's default.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace linkvane {

// Leading blanks, an optional sign, then decimal digits (or "$", "x", "0x" and hexadecimal
// digits) that run to the end of the text, within the 32-bit signed range.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

inline std::int32_t WholeNumberOr(std::string_view text, std::int32_t fallback) {
  return ParseWholeNumber(text).value_or(fallback);
}

}  // namespace linkvane
