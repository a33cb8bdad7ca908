// Lookups over the profile tables and the request addresses built from them.
#include "search/profiles.h"

#include "search/markup.h"

namespace linkvane {

const ScraperProfile* FindScraperProfile(SearchEngine engine, SearchMode mode) {
  for (const auto& profile : ScraperProfiles) {
    // The pointer leads into the constexpr table, so it stays valid for the whole run and is never
    // freed.
    if (profile.engine == engine && profile.mode == mode) return &profile;
  }
  return nullptr;
}

const ScraperProfile* FindScraperProfile(std::string_view name) {
  for (const auto& profile : ScraperProfiles) {
    // The whole name must match, letter case included.
    if (profile.name == name) return &profile;
  }
  return nullptr;
}

const LinkPopularityProfile* FindLinkPopularityProfile(std::string_view name) {
  for (const auto& profile : LinkPopularityProfiles) {
    if (profile.name == name) return &profile;
  }
  return nullptr;
}

const LinkPopularityProfile& LinkPopularityProfileFor(int engineCode) {
  // Checked before the cast below, which would turn a negative code into a huge index.
  if (engineCode < 0 || engineCode >= static_cast<int>(LinkPopularityByEngineCode.size())) {
    return LinkPopularityProfiles[LinkPopGoogle];
  }
  // Two lookups: code 5 gives LinkPopYahoo, which is 4, the fifth profile. The enum must therefore
  // keep the order of the rows in LinkPopularityProfiles.
  return LinkPopularityProfiles[LinkPopularityByEngineCode[static_cast<std::size_t>(engineCode)]];
}

// 64-bit so that a very long link search (the page count is the wanted-results number)
// never wraps the offset into a negative number.
std::int64_t PageOffset(const ScraperProfile& profile, std::int64_t page) {
  // Page 2 gives 20 with base 0, and 21 with the base 1 of msn-keyword.
  return profile.offsetBase + 10 * page;
}

std::string ScraperAddress(const ScraperProfile& profile, const HostSettings& hosts,
                           std::string_view searchText, std::int64_t page) {
  std::string query = ReplaceAllNoCase(profile.pathAndQuery, "<<WORDS>>", searchText);
  query = ReplaceAllNoCase(query, "<<NUMID>>", std::to_string(PageOffset(profile, page)));
  // The member pointer picks the host out of the settings at each call. Every template starts with
  // "/", so no separator is added.
  return "http://" + hosts.*profile.endpoint + query;
}

std::string LinkPopularityAddress(const LinkPopularityProfile& profile, const HostSettings& hosts,
                                  std::string_view link) {
  // The AllTheWeb template holds "%URL%" twice, and one call fills both.
  return "http://" + hosts.*profile.endpoint + ReplaceAllNoCase(profile.pathAndQuery, "%URL%", link);
}

std::string AlexaAddress(const HostSettings& hosts, std::string_view link) {
  return "http://" + hosts.Alexa + ReplaceAllNoCase(AlexaPathAndQuery, "%URL%", link);
}

}  // namespace linkvane
