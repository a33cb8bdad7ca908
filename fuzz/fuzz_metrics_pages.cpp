// A hostile page through each link-popularity reader and the Alexa reader, checked against
// the reading steps done literally. The steps use the naive markup functions, except
// StripTags, whose naive form is quadratic on a page of many tags; markup_diff holds the
// real one to the naive one.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_check.h"
#include "naive_markup.h"
#include "search/markup.h"
#include "search/metrics.h"
#include "search/profiles.h"

using linkvane::fuzz::Check;
namespace naive = linkvane::naive;

namespace {

// Separators are ignored, so "1,234" is judged as 1234, while a figure without digits is invalid.
// The limit is tested after every digit, so a long digit run returns early and value can't
// overflow.
bool NaiveValid(const std::string& figure) {
  const std::string digits = naive::KeepDigits(figure);
  if (digits.empty()) return false;
  unsigned long long value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 2147483647ULL) return false;
  }
  return true;
}

// A missing start marker leaves rest empty, and a missing end character makes TextBefore return
// "", so both end as "Unavailable". A valid figure is returned as cut, with its separators.
std::string NaiveLinkPopularity(const linkvane::LinkPopularityProfile& profile, const std::string& page) {
  const std::string rest = naive::DropThrough(page, std::string(profile.startMarker));
  const std::string figure = naive::TextBefore(rest, std::string(1, profile.endCharacter));
  return NaiveValid(figure) ? figure : "Unavailable";
}

linkvane::AlexaInfo NaiveAlexa(const std::string& whole) {
  linkvane::AlexaInfo info;
  const std::size_t p = naive::FindFrom(std::string(linkvane::AlexaLabelMarker), whole, 1);
  // p counts from 1, so this drops the marker and the one character before it: p = 10 keeps the
  // first 8 characters.
  std::string head = p > 2 ? whole.substr(0, p - 2) : "";
  head = naive::TrimText(head);
  head = naive::DropThrough(head, std::string(linkvane::AlexaGlobeMarker));
  info.alexaRank = naive::TrimText(linkvane::StripTags(head));
  if (info.alexaRank.empty()) info.alexaRank = "0";

  std::string page = whole;
  const long long i = static_cast<long long>(naive::FindFrom(" [at] ", page, 1));
  // k is the 1-based position just before the marker, and the loop walks it back to the preceding
  // space. In "by joe [at] x.org<", i is 7 and k goes from 6 to 3, so substr(3) starts at "joe".
  // Without a marker k is -1 and the page stays whole.
  long long k = i == 0 ? -1 : i - 1;
  while (k > 0 && page[static_cast<std::size_t>(k - 1)] != ' ') k = k - 1;
  if (k > 0) page = page.substr(static_cast<std::size_t>(k));
  info.ownerEmail = naive::ReplaceAllNoCase(naive::TextBefore(page, "<"), " [at] ", "@");
  return info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  for (const auto& profile : linkvane::LinkPopularityProfiles) {
    const std::string got = linkvane::CutLinkPopularity(profile, page);
    const std::string want = NaiveLinkPopularity(profile, page);
    Check(got == want, "CutLinkPopularity", got, want);
  }
  const linkvane::AlexaInfo got = linkvane::CutAlexaInfo(page);
  const linkvane::AlexaInfo want = NaiveAlexa(page);
  Check(got.alexaRank == want.alexaRank, "Alexa rank", got.alexaRank, want.alexaRank);
  Check(got.ownerEmail == want.ownerEmail, "owner e-mail", got.ownerEmail, want.ownerEmail);
  return 0;
}
