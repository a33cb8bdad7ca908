// A hostile result page through each of the eleven scraper profiles, with result recording
// reading the same bytes as its Alexa and link-popularity pages. No crash, no hang, no more
// rows than the cap, four cells per row, and every host cut clean of tags and slashes.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_check.h"
#include "recording_window.h"
#include "search/markup.h"
#include "search/metrics.h"
#include "search/profiles.h"
#include "search/rankformat.h"
#include "search/scraper.h"
#include "search/settings.h"

using linkvane::fuzz::Check;

namespace {

// A tag survives when a "<" has a ">" somewhere after it.
bool HoldsTag(const std::string& text) {
  const std::size_t open = text.find('<');
  return open != std::string::npos && text.find('>', open) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const linkvane::Settings settings;
  FuzzedDataProvider in(data, size);
  const auto& profile = linkvane::ScraperProfiles[in.ConsumeIntegralInRange<std::size_t>(0, 10)];
  const std::int32_t pageCount = in.ConsumeIntegralInRange<std::int32_t>(-1, 3);
  const std::int32_t rowCap = in.ConsumeIntegralInRange<std::int32_t>(-1, 40);
  const bool secondPageDiffers = in.ConsumeBool();
  const std::string page = in.ConsumeRemainingBytesAsString();

  linkvane::fuzz::RecordingWindow window;
  bool stopRequested = false;
  std::int32_t resultCount = 0;
  int fetches = 0;
  linkvane::SearchContext context{window,
                                  stopRequested,
                                  resultCount,
                                  settings,
                                  [&](const std::string&) {
                                    ++fetches;
                                    // A later page may come back empty, as a failed fetch does.
                                    return secondPageDiffers && fetches > 1 ? std::string() : page;
                                  },
                                  linkvane::MakeRankFormatter(","),
                                  {}};
  linkvane::ScrapeResultPages(profile, context, "fuzz words", pageCount, rowCap);

  const linkvane::ResultTable& table = window.Table(profile.table);
  const linkvane::ResultTable& other =
      window.Table(profile.table == linkvane::TableId::Incoming ? linkvane::TableId::Outgoing
                                                                : linkvane::TableId::Incoming);
  Check(other.Empty(), "rows went to the other table");
  Check(resultCount >= 0 && static_cast<std::size_t>(resultCount) == table.Count(),
        "ResultCount is the row count");
  Check(rowCap <= 0 ? table.Empty() : table.Count() <= static_cast<std::size_t>(rowCap),
        "rows within the cap");
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const linkvane::ResultRow& row = table.Row(i);
    Check(row.cells.size() == 4, "four cells per row");
    Check(row.cells[0] == linkvane::FormatRank(static_cast<std::int32_t>(i + 1), ","), "SE Rank in order",
          row.cells[0]);
    Check(!HoldsTag(row.link), "host free of tags", row.link);
    Check(row.link.find('/') == std::string::npos, "host cut before its first slash", row.link);
    Check(!row.cells[2].empty(), "Alexa Rank never empty");
    Check(row.cells[3] == "Unavailable" || linkvane::IsValidFigure(row.cells[3]), "Link Popularity valid",
          row.cells[3]);
  }
  return 0;
}
