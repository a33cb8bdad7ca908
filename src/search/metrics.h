// Result recording and the two site-figure readers: AddResult appends one row and fills it
// from the Alexa site-information page and an engine's "link:" page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "search/fetcher.h"
#include "search/profiles.h"
#include "search/rankformat.h"
#include "search/settings.h"
#include "search/window.h"

namespace linkvane {

// What a scraper and result recording work with during one search. stopRequested and
// resultCount refer to the run's own fields, so a Stop handled inside a pending-events pass
// is seen by the loop at once.
struct SearchContext {
  SearchWindow& window;
  bool& stopRequested;
  std::int32_t& resultCount;
  const Settings& settings;
  FetchFunction fetch;
  RankFormatter formatRank;
  // Where a cut result goes; empty means AddResult. Benchmarks and `linkvane parse` replace it.
  std::function<void(const std::string& host, const std::string& seRankText, TableId table, int engineCode)>
      record;
};

struct AlexaInfo {
  std::string ownerEmail;
  std::string alexaRank;
};

// The cuts alone, on a page already fetched.
AlexaInfo CutAlexaInfo(std::string_view page);
std::string CutLinkPopularity(const LinkPopularityProfile& profile, std::string_view page);
// A figure is valid when its digits are not empty and, read as a decimal number, at most 2147483647.
bool IsValidFigure(std::string_view figure);

// Status text, fetch and cut.
AlexaInfo GetAlexaInfo(SearchContext& context, const std::string& link);
std::string GetLinkPopularity(SearchContext& context, const LinkPopularityProfile& profile,
                              const std::string& link);

// Appends the row and fills its four cells; later cells follow the row wherever a sort moves it.
void AddResult(SearchContext& context, const std::string& link, const std::string& seRankText, TableId table,
               int engineCode);

}  // namespace linkvane
