// ScrapeResultPages: the one procedure behind all eleven scrapers, driven by a profile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "search/metrics.h"
#include "search/profiles.h"

namespace linkvane {

// The host text of the result whose start marker begins at position `at` (1-based), cleaned
// as recording receives it: tags stripped, every "http://" removed, cut before the first "/".
std::string CutResultHost(const ScraperProfile& profile, std::string_view page, std::size_t at);

// Walks at most pageCount result pages and records results until rowCap rows are reached or
// a stop is requested. Sets context.resultCount to 0 first.
void ScrapeResultPages(const ScraperProfile& profile, SearchContext& context, const std::string& searchText,
                       std::int32_t pageCount, std::int32_t rowCap);

}  // namespace linkvane
