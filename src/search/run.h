// Search run control: New Search and Stop Search as the main window runs them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "search/fetcher.h"
#include "search/settings.h"
#include "search/window.h"

namespace linkvane {

// Writes a row number with the user's thousands separator (see scraper.h).
using RankFormatter = std::function<std::string(std::int32_t)>;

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

 private:
  SearchWindow& window_;
  Settings settings_;
  FetchFunction fetch_;
  RankFormatter formatter_;
};

}  // namespace linkvane
