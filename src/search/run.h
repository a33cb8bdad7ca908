// Search run control: New Search and Stop Search as the main window runs them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "search/fetcher.h"
#include "search/metrics.h"
#include "search/profiles.h"
#include "search/rankformat.h"
#include "search/settings.h"
#include "search/window.h"

namespace linkvane {

struct SearchRequest {
  int engineIndex = 0;  // SearchEngine's numbering; an index outside 0..5 runs no scraper
  SearchMode mode = SearchMode::Keyword;
  std::int32_t wantedResults = 10;
  std::int32_t pageLimit = 10;
  std::string linkText;
  std::string keywordText;
};

// Both numbers are converted on their own; a text that is not a whole number gives 10.
SearchRequest BuildSearchRequest(const SearchDialogValues& values);
// Wanted results divided by 10, rounded up (0 gives 0).
std::int32_t PagesFor(std::int32_t wantedResults);

// "Selected search engine: Google" ... by engine index.
inline constexpr std::array<std::string_view, 6> EngineLabels{
    "Selected search engine: Google",    "Selected search engine: AllTheWeb",
    "Selected search engine: AltaVista", "Selected search engine: MSN",
    "Selected search engine: Lycos",     "Selected search engine: Yahoo"};

using ScraperFunction =
    std::function<void(const ScraperProfile& profile, SearchContext& context, const std::string& searchText,
                       std::int32_t pageCount, std::int32_t rowCap)>;

class SearchRun {
 public:
  SearchRun(SearchWindow& window, Settings settings, FetchFunction fetch, RankFormatter formatter);

  // The whole search, from the dialog to the closing status text. Returns when it has ended.
  void btnNewSearchClick();
  // Runs nested inside a search: asks it to end after the row in progress.
  void btnStopClick();
  void DisableAllButtons();
  void EnableAllButtons();

  bool StopRequested = false;
  std::int32_t ResultCount = 0;

  const Settings& CurrentSettings() const { return settings_; }
  // ScrapeResultPages unless replaced (tests watch the arguments the run passes).
  void SetScraper(ScraperFunction scraper) { scraper_ = std::move(scraper); }
  // Replaces AddResult for every row (benchmarks).
  void SetRecorder(decltype(SearchContext::record) record) { record_ = std::move(record); }

 private:
  SearchWindow& window_;
  Settings settings_;
  FetchFunction fetch_;
  RankFormatter formatter_;
  ScraperFunction scraper_;
  decltype(SearchContext::record) record_;
};

}  // namespace linkvane
