// ParseWholeNumber against the literal reading of the conversion rule, on every text.
#include <string>

#include "fuzz_check.h"
#include "naive_markup.h"
#include "search/wholenumber.h"

using linkvane::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The real code skips spaces and tabs as leading blanks.
  const auto want = linkvane::naive::ParseWholeNumber(text, [](char c) { return c == ' ' || c == '\t'; });
  const auto got = linkvane::ParseWholeNumber(text);
  Check(got == want, "ParseWholeNumber", got ? std::to_string(*got) : "none",
        want ? std::to_string(*want) : "none");
  Check(linkvane::WholeNumberOr(text, 10) == want.value_or(10), "WholeNumberOr");
  return 0;
}
