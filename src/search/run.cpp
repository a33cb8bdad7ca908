// The search run: dialog, table, buttons, scraper, closing text.
#include "search/run.h"

#include "search/scraper.h"
#include "search/wholenumber.h"

namespace linkvane {

SearchRequest BuildSearchRequest(const SearchDialogValues& values) {
  SearchRequest request;
  request.engineIndex = values.engineIndex;
  request.mode = values.linkChecked ? SearchMode::Link : SearchMode::Keyword;
  request.wantedResults = WholeNumberOr(values.results, 10);
  request.pageLimit = WholeNumberOr(values.limit, 10);
  request.linkText = values.link;
  request.keywordText = values.keyword;
  return request;
}

std::int32_t PagesFor(std::int32_t wantedResults) {
  return wantedResults / 10 + (wantedResults % 10 != 0 ? 1 : 0);
}

SearchRun::SearchRun(SearchWindow& window, Settings settings, FetchFunction fetch, RankFormatter formatter)
    : window_(window),
      settings_(std::move(settings)),
      fetch_(std::move(fetch)),
      formatter_(std::move(formatter)),
      scraper_(ScrapeResultPages) {}

void SearchRun::btnNewSearchClick() {
  // The dialog lives only inside AskSearchRequest; leaving it without START changes nothing.
  const std::optional<SearchDialogValues> values = window_.AskSearchRequest();
  if (!values) return;
  const SearchRequest request = BuildSearchRequest(*values);

  const TableId table = request.mode == SearchMode::Link ? TableId::Outgoing : TableId::Incoming;
  window_.Table(table).Clear();
  window_.ShowTable(table);

  StopRequested = false;
  DisableAllButtons();
  window_.SetCommandEnabled(Command::Stop, true);
  window_.SetStatusText("Performing search...");
  window_.ProcessPendingEvents();

  const bool knownEngine =
      request.engineIndex >= 0 && request.engineIndex < static_cast<int>(EngineLabels.size());
  if (knownEngine) {
    window_.SetEngineLabel(std::string(EngineLabels[static_cast<std::size_t>(request.engineIndex)]));
    // Lycos has no link scraper: the run closes at once with an empty table.
    const ScraperProfile* profile =
        FindScraperProfile(static_cast<SearchEngine>(request.engineIndex), request.mode);
    if (profile) {
      SearchContext context{window_, StopRequested, ResultCount, settings_, fetch_, formatter_, record_};
      if (request.mode == SearchMode::Keyword) {
        scraper_(*profile, context, request.keywordText, PagesFor(request.wantedResults),
                 request.wantedResults);
      } else {
        // A link search walks as many pages as the wanted-results number and stops adding
        // rows at the page limit: the two numbers trade places.
        scraper_(*profile, context, request.linkText, request.wantedResults, request.pageLimit);
      }
    }
  }

  if (!StopRequested) window_.SetStatusText("Search has finished!");
  window_.ProcessPendingEvents();
  EnableAllButtons();
  window_.SetCommandEnabled(Command::Stop, false);
}

void SearchRun::btnStopClick() {
  StopRequested = true;
  window_.SetStatusText("Search stopped by user!");
  DisableAllButtons();
}

void SearchRun::DisableAllButtons() {
  for (const Command command : AllCommands) window_.SetCommandEnabled(command, false);
}

void SearchRun::EnableAllButtons() {
  for (const Command command : AllCommands) window_.SetCommandEnabled(command, true);
}

}  // namespace linkvane
