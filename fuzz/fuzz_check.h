// Shared by the fuzz targets: a check that stops the run with a readable message, so a
// differential mismatch or a broken promise shows as a crash with the input saved.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace linkvane::fuzz {

inline std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 200)) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  if (text.size() > 200) out += "...";
  return out;
}

inline void Check(bool holds, const char* what, std::string_view got = {}, std::string_view want = {}) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n  got:  \"%s\"\n  want: \"%s\"\n", what,
               Printable(got).c_str(), Printable(want).c_str());
  std::abort();
}

}  // namespace linkvane::fuzz
