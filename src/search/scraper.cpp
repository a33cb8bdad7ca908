// The result-page loop shared by every engine and mode.
#include "search/scraper.h"

#include "search/markup.h"

namespace linkvane {

std::string CutResultHost(const ScraperProfile& profile, std::string_view page, std::size_t at) {
  // Views until the result's own text: copying the rest of the page for every result would
  // make a page of many results quadratic.
  std::string host(
      TrimTextView(TextBeforeView(DropThroughView(page, profile.startMarker, at), profile.endMarker)));
  host = TrimText(StripTags(host));
  host = ReplaceAllNoCase(host, "http://", "");
  const std::size_t slash = host.find('/');
  if (slash != std::string::npos) host.resize(slash);
  return host;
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
      window.SetStatusText("Waiting (to avoid Google ban)...");
      window.ProcessPendingEvents();
      window.Pause(context.settings.pagePauseMs);
      window.SetStatusText(statusText);
      window.ProcessPendingEvents();
    }

    std::size_t at = 0;
    while (!context.stopRequested && context.resultCount < rowCap &&
           FindFrom(profile.startMarker, pageText, at + 1) > 0) {
      window.ProcessPendingEvents();
      at = FindFrom(profile.startMarker, pageText, at + 1);
      std::string host = CutResultHost(profile, pageText, at);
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
