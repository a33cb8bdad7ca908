// Every markup text function against its literal, naive twin: the same result on every input.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>

#include "fuzz_check.h"
#include "naive_markup.h"
#include "search/markup.h"

using linkvane::fuzz::Check;

namespace {

// The markers the program really cuts with, so the fuzzer need not guess them.
constexpr std::array<const char*, 8> Markers = {"<",      ">",         "</cite>", "http://",
                                                " [at] ", "<<WORDS>>", "/",       "\""};

// StripTags leaves an unclosed "<" open to the implementation; learn its choice once.
linkvane::naive::Unclosed UnclosedChoice() {
  static const auto choice = linkvane::naive::UnclosedFrom(linkvane::StripTags("ab<cd"));
  return choice;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::uint8_t choice = in.ConsumeIntegral<std::uint8_t>();
  std::string pattern = in.ConsumeRandomLengthString(24);
  if (choice & 1) pattern = Markers[(choice >> 1) % Markers.size()];
  const std::string replacement = in.ConsumeRandomLengthString(24);
  const std::size_t start = in.ConsumeIntegralInRange<std::size_t>(1, 4096);
  const std::string text = in.ConsumeRemainingBytesAsString();

  // FindFrom, from the chosen start and from 1.
  Check(linkvane::FindFrom(pattern, text, start) == linkvane::naive::FindFrom(pattern, text, start),
        "FindFrom");
  const std::size_t first = linkvane::FindFrom(pattern, text, 1);
  Check(first == linkvane::naive::FindFrom(pattern, text, 1), "FindFrom at 1");

  // TextBefore, both forms.
  const std::string before = linkvane::naive::TextBefore(text, pattern);
  Check(linkvane::TextBefore(text, pattern) == before, "TextBefore", linkvane::TextBefore(text, pattern),
        before);
  Check(linkvane::TextBeforeView(text, pattern) == before, "TextBeforeView");

  // DropThrough at the first occurrence, and at every later one as the scrapers walk a page.
  const std::string dropped = linkvane::naive::DropThrough(text, pattern);
  Check(linkvane::DropThrough(text, pattern) == dropped, "DropThrough", linkvane::DropThrough(text, pattern),
        dropped);
  Check(linkvane::DropThroughView(text, pattern) == dropped, "DropThroughView");
  int walked = 0;
  for (std::size_t at = first; at > 0 && walked < 64;
       at = linkvane::FindFrom(pattern, text, at + 1), ++walked) {
    const std::string want = linkvane::naive::DropThrough(text, pattern, at);
    Check(linkvane::DropThrough(text, pattern, at) == want, "DropThrough at",
          linkvane::DropThrough(text, pattern, at), want);
    Check(linkvane::DropThroughView(text, pattern, at) == want, "DropThroughView at");
  }

  // TrimText, both forms.
  const std::string trimmed = linkvane::naive::TrimText(text);
  Check(linkvane::TrimText(text) == trimmed, "TrimText", linkvane::TrimText(text), trimmed);
  Check(linkvane::TrimTextView(text) == trimmed, "TrimTextView");

  // ReplaceAllNoCase.
  const std::string replaced = linkvane::naive::ReplaceAllNoCase(text, pattern, replacement);
  const std::string got = linkvane::ReplaceAllNoCase(text, pattern, replacement);
  Check(got == replaced, "ReplaceAllNoCase", got, replaced);

  // StripTags and KeepDigits.
  const std::string stripped = linkvane::naive::StripTags(text, UnclosedChoice());
  Check(linkvane::StripTags(text) == stripped, "StripTags", linkvane::StripTags(text), stripped);
  Check(linkvane::KeepDigits(text) == linkvane::naive::KeepDigits(text), "KeepDigits");
  return 0;
}
