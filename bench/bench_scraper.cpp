// Cutting speed: a page of N results cut by the Google keyword profile with recording
// replaced by a counter. Time per byte should stay flat as the page grows.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <thread>

#include "search/rankformat.h"
#include "search/run.h"
#include "search/scraper.h"

namespace linkvane {
namespace {

// Two measurements share a window that shows nothing and does not wait, so neither drawing nor
// pauses enter the times. The first feeds a page held in memory straight to the cutting code and
// only adds up what would be recorded. The second drives a complete search over real HTTP against
// a server thread in this process. There the window hands out a prepared dialog answer and
// collects the rows in its table, which the benchmark then checks.
class QuietWindow : public SearchWindow {
 public:
  void SetStatusText(const std::string&) override {}
  void SetEngineLabel(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  void SetCommandEnabled(Command, bool) override {}
  bool IsCommandEnabled(Command) const override { return false; }
  void ShowTable(TableId) override {}
  std::optional<SearchDialogValues> AskSearchRequest() override {
    // The answer is handed out once: the exchange leaves nullopt behind, so a second request
    // without a new answer looks like a cancelled dialog.
    return std::exchange(answer, std::nullopt);
  }
  // The same table is returned for each id.
  ResultTable& Table(TableId) override { return table_; }

  std::optional<SearchDialogValues> answer;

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
    // Padding gives the results one length whether the host number has one digit or five, so page
    // size grows evenly with the count.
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
    // The fetch function returns the page by value, so one copy of it per fetch is in the measured
    // time. The recorder adds up host name lengths, which gives DoNotOptimize a result that
    // depends on the cutting.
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

// A whole 100-row Google keyword search against a loopback server with both pauses 0: ten
// result pages and 200 figure pages. Time per row is the program's own overhead.
void BM_SearchOverhead(benchmark::State& state) {
  httplib::Server server;
  server.Get("/search", [](const httplib::Request& req, httplib::Response& res) {
    // A request without "start" gets only the total. Otherwise ten results follow the given
    // number: start=10 yields site11 to site20.
    if (!req.has_param("start"))
      return res.set_content("<div id=resultStats>About 1,234 results", "text/html");
    const int first = std::stoi(req.get_param_value("start"));
    std::string page;
    for (int i = first + 1; i <= first + 10; ++i) {
      page += "<li><span class=f><cite>site" + std::to_string(i) + ".example/x</cite></li>";
    }
    res.set_content(page, "text/html");
  });
  server.Get(R"(/siteinfo/(.*))", [](const httplib::Request& req, httplib::Response& res) {
    // The site name captured from the path returns as the mail domain, and the marker constants of
    // the cutting code frame the figure, so the page follows them if they change.
    res.set_content(" me [at] " + req.matches[1].str() + "<" + std::string(AlexaGlobeMarker) + " 12 x" +
                        std::string(AlexaLabelMarker),
                    "text/html");
  });
  // Binding before the thread starts makes the port known here; the system picks a free one.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Settings settings;
  // One server plays both hosts; the paths /search and /siteinfo/ keep the requests apart.
  settings.hosts.Google = settings.hosts.Alexa = "127.0.0.1:" + std::to_string(port);
  settings.pagePauseMs = settings.rowPauseMs = 0;
  QuietWindow window;
  SearchRun run(
      window, settings, [](const std::string& a) { return FetchPage(a); }, MakeRankFormatter(","));
  for (auto _ : state) {
    SearchDialogValues values;
    values.results = "100";
    values.keyword = "shoes";
    // Must be set again in each iteration, as the window gives an answer away only once.
    window.answer = values;
    run.btnNewSearchClick();
    // The window outlives the iteration, so an exact count also shows that earlier rows have not
    // piled up.
    if (window.Table(TableId::Incoming).Count() != 100) state.SkipWithError("not 100 rows");
  }
  // kIsRate divides the rows by the elapsed time, and kInvert turns that into time per row.
  state.counters["ms_per_row"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // stop() ends the blocking listen call, without which join() would wait forever; destroying a
  // thread that was not joined would terminate the program.
  server.stop();
  thread.join();
}
// Wall time is needed because the server works on other threads and this one waits on sockets,
// which its own CPU time would miss.
BENCHMARK(BM_SearchOverhead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace linkvane

BENCHMARK_MAIN();
