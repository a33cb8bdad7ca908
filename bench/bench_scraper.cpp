// Cutting speed: a page of N results cut by the Google keyword profile with recording
// replaced by a counter. Time per byte should stay flat as the page grows.
#include <benchmark/benchmark.h>

#include <array>

#include "search/rankformat.h"
#include "search/scraper.h"

namespace linkvane {
namespace {

class QuietWindow : public SearchWindow {
 public:
  void SetStatusText(const std::string&) override {}
  void SetEngineLabel(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  void SetCommandEnabled(Command, bool) override {}
  bool IsCommandEnabled(Command) const override { return false; }
  void ShowTable(TableId) override {}
  std::optional<SearchDialogValues> AskSearchRequest() override { return std::nullopt; }
  ResultTable& Table(TableId) override { return table_; }

 private:
  ResultTable table_;
};

// 100 bytes a result: 100,000 results make a 10 MB page.
std::string BigPage(int results) {
  std::string page;
  page.reserve(static_cast<std::size_t>(results) * 100);
  for (int i = 0; i < results; ++i) {
    std::string line =
        "<li><span class=f><cite>http://www.host" + std::to_string(i) + ".example/p/<b>x</b></cite>";
    line.resize(95, ' ');
    page += line + "</li>\n";
  }
  return page;
}

void BM_CutPage(benchmark::State& state) {
  const std::string page = BigPage(static_cast<int>(state.range(0)));
  const ScraperProfile& google = *FindScraperProfile(SearchEngine::Google, SearchMode::Keyword);
  QuietWindow window;
  Settings settings;
  settings.pagePauseMs = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    bool stop = false;
    std::int32_t count = 0;
    SearchContext context{
        window,
        stop,
        count,
        settings,
        [&page](const std::string&) { return page; },
        MakeRankFormatter(","),
        [&rows](const std::string& host, const std::string&, TableId, int) { rows += host.size(); }};
    ScrapeResultPages(google, context, "x", 1, std::numeric_limits<std::int32_t>::max());
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
  state.counters["page_MB"] = static_cast<double>(page.size()) / 1e6;
}
BENCHMARK(BM_CutPage)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace linkvane

BENCHMARK_MAIN();
