// The result-page loop shared by every engine and mode.
#include "search/scraper.h"

#include "search/markup.h"

namespace linkvane {

// Walks result pages, cuts a host out of the text after each start marker and records it as a
// numbered row. The page loop fetches a page, then alternates between finding the next marker and
// having the cutter extract the host there. One cutter serves a whole page, because it remembers
// its last end-marker search. The stop flag and the row count in the context are shared with the
// caller and end both loops.
std::string ResultCutter::Cut(std::size_t at) {
  // The same cut as TrimText(TextBefore(DropThrough(page, start marker, at), end marker)),
  // on views of the page: copying the rest of the page for every result would make a page
  // of many results quadratic.
  const std::string_view rest = DropThroughView(page_, profile_.startMarker, at);
  const std::size_t restAt = page_.size() - rest.size();
  // The remembered end marker holds for any start between searchedFrom_ and found_. After a search
  // from 100 that found 180, a start at 150 reuses 180, while one at 200 searches again.
  if (searchedFrom_ == std::string_view::npos || restAt < searchedFrom_ ||
      (found_ != std::string_view::npos && found_ < restAt)) {
    searchedFrom_ = restAt;
    found_ = profile_.endMarker.empty() ? std::string_view::npos : page_.find(profile_.endMarker, restAt);
  }
  const std::string_view text =
      found_ == std::string_view::npos ? std::string_view{} : page_.substr(restAt, found_ - restAt);
  std::string host = TrimText(StripTags(TrimTextView(text)));
  host = ReplaceAllNoCase(host, "http://", "");
  const std::size_t slash = host.find('/');
  if (slash != std::string::npos) host.resize(slash);
  return host;
}

std::string CutResultHost(const ScraperProfile& profile, std::string_view page, std::size_t at) {
  return ResultCutter(profile, page).Cut(at);
}

void ScrapeResultPages(const ScraperProfile& profile, SearchContext& context, const std::string& searchText,
                       std::int32_t pageCount, std::int32_t rowCap) {
  SearchWindow& window = context.window;
  context.resultCount = 0;
  const std::string statusText = std::string(profile.statusPrefix) + "\"" + searchText + "\"...";
  for (std::int32_t page = 0; page < pageCount; ++page) {
    if (context.stopRequested || context.resultCount >= rowCap) return;
    window.SetStatusText(statusText);
    window.ProcessPendingEvents();

    const std::string pageText =
        context.fetch(ScraperAddress(profile, context.settings.hosts, searchText, page));
    if (profile.pauseAfterFetch) {
      // Pause runs no window events, so the waiting text is set and events are handled before it
      // blocks.
      window.SetStatusText("Waiting (to avoid Google ban)...");
      window.ProcessPendingEvents();
      window.Pause(context.settings.pagePauseMs);
      window.SetStatusText(statusText);
      window.ProcessPendingEvents();
    }

    ResultCutter cutter(profile, pageText);
    std::size_t at = 0;
    // Positions are 1-based and 0 means not found; at + 1 steps past the marker just handled, and
    // gives 1 on a new page.
    while (!context.stopRequested && context.resultCount < rowCap &&
           FindFrom(profile.startMarker, pageText, at + 1) > 0) {
      window.ProcessPendingEvents();
      at = FindFrom(profile.startMarker, pageText, at + 1);
      std::string host = cutter.Cut(at);
      // Raised before formatting so the first row ranks 1; numbering runs on across pages.
      ++context.resultCount;
      const std::string seRank = context.formatRank(context.resultCount);
      if (context.record) {
        context.record(host, seRank, profile.table, profile.engineCode);
      } else {
        AddResult(context, host, seRank, profile.table, profile.engineCode);
      }
    }
  }
}

}  // namespace linkvane
