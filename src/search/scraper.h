// ScrapeResultPages: the one procedure behind all eleven scrapers, driven by a profile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "search/metrics.h"
#include "search/profiles.h"

namespace linkvane {

// Cuts results out of one page: the text after a start marker up to the first end marker
// after it, cleaned as recording receives it (tags stripped, every "http://" removed, cut
// before the first "/").
class ResultCutter {
 public:
  ResultCutter(const ScraperProfile& profile, std::string_view page) : profile_(profile), page_(page) {}
  // The host of the result whose start marker begins at position `at` (1-based).
  std::string Cut(std::size_t at);

 private:
  const ScraperProfile& profile_;
  std::string_view page_;
  // The last end-marker search: from this index, found there (npos: none after it). Results
  // come in page order, so a page that lacks its end marker is scanned once, not per result.
  std::size_t searchedFrom_ = std::string_view::npos;
  std::size_t found_ = std::string_view::npos;
};

std::string CutResultHost(const ScraperProfile& profile, std::string_view page, std::size_t at);

// Walks at most pageCount result pages and records results until rowCap rows are reached or
// a stop is requested. Sets context.resultCount to 0 first.
void ScrapeResultPages(const ScraperProfile& profile, SearchContext& context, const std::string& searchText,
                       std::int32_t pageCount, std::int32_t rowCap);

}  // namespace linkvane
