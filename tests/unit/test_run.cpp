// Run control: the request from the dialog, the scraper chosen and its arguments, the button
// states, the closing texts, and one whole run against a real loopback server.
#include <gtest/gtest.h>

#include <array>

#include "recordingwindow.h"
#include "search/run.h"
#include "support.h"

namespace linkvane {
namespace {

using Recorder = test::RecordingWindow;

// What the scraper was handed, copied at the moment of the call so it can be checked after the run
// has ended.
struct Call {
  std::string profile, text;
  std::int32_t pages, cap;
  std::string buttons;  // enabled when the scraper started
};

struct Harness {
  Recorder window;
  // The window is declared before the run because members are built in declaration order and the
  // run is given the window.
  SearchRun run{window, Settings{}, [](const std::string&) { return std::string(); }, MakeRankFormatter(",")};
  std::vector<Call> calls;
  std::function<void(SearchContext&)> duringScrape;

  Harness() {
    // The callback captures this, so a Harness must stay where it was built and must not be copied
    // or moved.
    run.SetScraper([this](const ScraperProfile& profile, SearchContext& context, const std::string& text,
                          std::int32_t pages, std::int32_t cap) {
      // Recorded before duringScrape runs, so the buttons are those at the start, even if the hook
      // then clicks Stop.
      calls.push_back({std::string(profile.name), text, pages, cap, window.EnabledNames()});
      if (duringScrape) duringScrape(context);
    });
  }
  void Search(SearchDialogValues values) {
    window.answer = std::move(values);
    run.btnNewSearchClick();
  }
};

// Fills in both the keyword and the link whatever the mode, so a run that picks the wrong one is
// caught. The blanks around the keyword show whether it gets trimmed.
SearchDialogValues Values(int engine, bool link, std::string results, std::string limit = "10") {
  SearchDialogValues v;
  v.engineIndex = engine;
  v.linkChecked = link;
  v.results = std::move(results);
  v.limit = std::move(limit);
  v.keyword = " running shoes ";
  v.link = "www.example.com";
  return v;
}

TEST(SearchRequest, NumbersConvertedAlone) {
  // Each number falls back to 10 on its own: 25 with xyz gives 25 and 10. Leading blanks are
  // accepted but a trailing one is not, so "12 " becomes 10. A dollar sign marks hexadecimal, so
  // $1A is 26, and a negative limit passes through unchanged.
  const std::tuple<const char*, const char*, std::int32_t, std::int32_t> cases[] = {
      {"abc", "10", 10, 10}, {"", "10", 10, 10},    {"12 ", "10", 10, 10},
      {"  25", "5", 25, 5},  {"25", "xyz", 25, 10}, {"$1A", "-3", 26, -3},
  };
  for (const auto& [results, limit, wanted, pageLimit] : cases) {
    const SearchRequest r = BuildSearchRequest(Values(0, false, results, limit));
    EXPECT_EQ(r.wantedResults, wanted) << results;
    EXPECT_EQ(r.pageLimit, pageLimit) << limit;
    EXPECT_EQ(r.keywordText, " running shoes ");  // not trimmed
  }
  // Ten results to a page, rounded up: 25 wanted results need 3 pages and 7 need 1, while 0 needs
  // none.
  const std::pair<std::int32_t, std::int32_t> pages[] = {{10, 1},   {25, 3}, {50, 5},
                                                         {100, 10}, {7, 1},  {0, 0}};
  for (const auto& [wanted, expected] : pages) EXPECT_EQ(PagesFor(wanted), expected) << wanted;
}

TEST(SearchRun, ScraperAndArgumentsByModeAndEngine) {
  struct Case {
    SearchDialogValues values;
    const char* profile;
    const char* text;
    std::int32_t pages, cap;
  };
  // In keyword mode the page count is derived from the wanted results, which also serve as the row
  // cap: 25 gives 3 pages and a cap of 25. The page limit plays no part there.
  const Case cases[] = {
      {Values(0, false, "25"), "google-keyword", " running shoes ", 3, 25},
      {Values(3, false, "100"), "msn-keyword", " running shoes ", 10, 100},
      {Values(4, false, "7"), "lycos-keyword", " running shoes ", 1, 7},
      // Link mode: wanted results as the page count, the page limit as the row cap.
      {Values(5, true, "25", "10"), "yahoo-link", "www.example.com", 25, 10},
      {Values(1, true, "abc", "3"), "alltheweb-link", "www.example.com", 10, 3},
  };
  for (const auto& c : cases) {
    Harness h;
    h.Search(c.values);
    ASSERT_EQ(h.calls.size(), 1u) << c.profile;
    EXPECT_EQ(h.calls[0].profile, c.profile);
    EXPECT_EQ(h.calls[0].text, c.text);
    EXPECT_EQ(h.calls[0].pages, c.pages) << c.profile;
    EXPECT_EQ(h.calls[0].cap, c.cap) << c.profile;
    // Stop is the one button enabled while the scraper works. Afterwards the set is reversed, and
    // all the others are enabled without it.
    EXPECT_EQ(h.calls[0].buttons, "stop");
    EXPECT_EQ(h.window.label, EngineLabels[static_cast<std::size_t>(c.values.engineIndex)]);
    EXPECT_EQ(h.window.status, "Search has finished!");
    EXPECT_EQ(h.window.EnabledNames(), "new open save csv print help about");
  }
}

TEST(SearchRun, ClearsAndShowsTheModesTableFirst) {
  Harness h;
  // Keeps hold of the row itself, so the later check proves that this very row survived and not
  // just that some row is there.
  const auto keep = h.window.incoming.AppendRow("kept.example");
  h.window.outgoing.AppendRow("old.example");
  h.duringScrape = [&](SearchContext&) { h.window.log.push_back("scraper"); };
  h.Search(Values(2, true, "10"));
  EXPECT_EQ(h.window.outgoing.Count(), 0u);
  EXPECT_EQ(h.window.incoming.IndexOf(keep), 0u);
  // The order matters: the table is shown and the status set before pending events run, so the
  // window can display both before the scraper takes over. The closing status is followed by
  // events for the same reason.
  const std::vector<std::string> expected = {"dialog",
                                             "show:outgoing",
                                             "status:Performing search...",
                                             "events",
                                             "label:Selected search engine: AltaVista",
                                             "scraper",
                                             "status:Search has finished!",
                                             "events"};
  EXPECT_EQ(h.window.log, expected);
}

TEST(SearchRun, CancelledDialogChangesNothing) {
  Harness h;
  h.window.incoming.AppendRow("kept.example");
  // Both values differ from what a fresh run would leave, so a reset that happened before the
  // dialog was answered would show.
  h.run.StopRequested = true;
  h.run.ResultCount = 4;
  const auto before = h.window.EnabledNames();
  // An empty answer stands for a cancelled dialog.
  h.window.answer.reset();
  h.run.btnNewSearchClick();
  EXPECT_TRUE(h.calls.empty());
  EXPECT_EQ(h.window.incoming.Count(), 1u);
  EXPECT_EQ(h.window.log, std::vector<std::string>{"dialog"});
  EXPECT_EQ(h.window.EnabledNames(), before);
  EXPECT_TRUE(h.run.StopRequested);
  EXPECT_EQ(h.run.ResultCount, 4);
}

// No profile exists for this pairing, so the run skips the scraper but does everything around it,
// including clearing the table. ResultCount keeps its old 12, since nothing on this path sets it.
TEST(SearchRun, LycosLinkRunsNoScraper) {
  Harness h;
  h.window.outgoing.AppendRow("old.example");
  h.run.ResultCount = 12;
  h.Search(Values(4, true, "10"));
  EXPECT_TRUE(h.calls.empty());
  EXPECT_EQ(h.window.outgoing.Count(), 0u);
  EXPECT_EQ(h.window.label, "Selected search engine: Lycos");
  EXPECT_EQ(h.window.status, "Search has finished!");
  EXPECT_EQ(h.run.ResultCount, 12);
}

TEST(SearchRun, StopLeavesItsTextAndReenablesAfterTheScraper) {
  Harness h;
  std::string buttonsWhileStopping;
  h.duringScrape = [&](SearchContext& context) {
    // Stop disables itself too, which leaves no button enabled. The others come back only when the
    // scraper has returned, so a new search cannot start inside the one that is still unwinding.
    h.run.btnStopClick();  // as a click handled inside a pending-events pass
    buttonsWhileStopping = h.window.EnabledNames();
    // The scraper sees the click through its context at once, without returning to the run first.
    EXPECT_TRUE(context.stopRequested);
  };
  h.Search(Values(0, false, "30"));
  EXPECT_EQ(buttonsWhileStopping, "");
  EXPECT_EQ(h.window.status, "Search stopped by user!");
  ASSERT_GE(h.window.log.size(), 2u);
  EXPECT_EQ(h.window.log.back(), "events");  // pending events run after the closing step
  EXPECT_EQ(h.window.EnabledNames(), "new open save csv print help about");
  // The flag stays set after the run ends; it is not cleared as part of closing.
  EXPECT_TRUE(h.run.StopRequested);
}

// Google and Lycos result pages and the figure pages, from one real loopback server.
class SimpleWeb {
 public:
  SimpleWeb() {
    // Builds a handler for one engine's markers. The handler outlives this call, so it takes
    // copies of start and end; a reference would dangle by the first request.
    const auto results = [this](const std::string& start, const std::string& end) {
      return [this, start, end](const httplib::Request& req, httplib::Response& res) {
        // Google's result pages and its link-popularity query share the path /search. Only the
        // result pages carry a start parameter, which is how the two are told apart.
        if (!req.has_param("start")) {  // the link-popularity query
          res.set_content("<div id=resultStats>About 3,210 results", "text/html");
          return;
        }
        starts.push_back(req.path + " " + req.get_param_value("start"));
        // The offset decides the names, so start=20 serves site21 to site30. Each host then
        // reveals which page and place it came from.
        const int first = std::stoi(req.get_param_value("start"));
        std::string page;
        for (int i = first + 1; i <= first + 10; ++i) {
          page += "<li>" + start + "http://site" + std::to_string(i) + ".example/page" + end + "</li>";
        }
        res.set_content(page, "text/html");
      };
    };
    server_.Http().Get("/search", results("<span class=f><cite>", "</cite>"));
    server_.Http().Get("/", results("<span style='color:#a3c822;'>", "</span>"));
    server_.Http().Get(R"(/siteinfo/(.*))", [](const httplib::Request& req, httplib::Response& res) {
      // The email stands before the first tag with [at] for the sign, and the rank follows the
      // globe marker. The readers should turn this into owner@host and 42.
      res.set_content(" owner [at] " + req.matches[1].str() + "<" + std::string(AlexaGlobeMarker) + "42 x" +
                          std::string(AlexaLabelMarker),
                      "text/html");
    });
    // Started last, when all the routes are in place.
    server_.Start();
  }
  std::string HostPort() const { return server_.HostPort(); }
  std::vector<std::string> starts;

 private:
  // Declared after starts and so destroyed before it, which means the vector outlives the handlers
  // that write to it.
  test::LoopbackServer server_;
};

TEST(SearchRun, WholeRunAgainstLoopbackServer) {
  SimpleWeb web;
  // Lycos results are cut by the Lycos profile but measured by Google's reader.
  for (const int engine : {0, 4}) {
    Recorder window;
    Settings settings;
    // One server plays all three sites and separates them by path: /search for Google, / for Lycos
    // and /siteinfo/ for Alexa.
    settings.hosts.Google = settings.hosts.Lycos = settings.hosts.Alexa = web.HostPort();
    settings.pagePauseMs = settings.rowPauseMs = 0;
    web.starts.clear();
    SearchRun run(
        window, settings, [](const std::string& a) { return FetchPage(a); }, MakeRankFormatter(","));
    window.answer = Values(engine, false, "25");
    window.answer->keyword = "shoes";
    run.btnNewSearchClick();
    const std::string path = engine == 0 ? "/search " : "/ ";
    // 25 wanted results round up to three pages, asked for in order at offsets 0, 10 and 20.
    EXPECT_EQ(web.starts, (std::vector<std::string>{path + "0", path + "10", path + "20"}));
    // Three pages offer 30 hosts, so the cap has to stop the run halfway through the last page.
    ASSERT_EQ(window.incoming.Count(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
      const ResultRow& row = window.incoming.Row(i);
      const std::string host = "site" + std::to_string(i + 1) + ".example";
      EXPECT_EQ(row.link, host);
      EXPECT_EQ(row.cells, (std::vector<std::string>{std::to_string(i + 1), "owner@" + host, "42", "3,210"}));
    }
    EXPECT_EQ(run.ResultCount, 25);
    EXPECT_EQ(window.status, "Search has finished!");
    // The closing status has replaced this text by now, so it is looked for in the log. It names
    // Google in the Lycos run as well.
    EXPECT_NE(std::find(window.log.begin(), window.log.end(),
                        "status:Getting Google link popularity for \"site25.example\"..."),
              window.log.end());
  }
}

TEST(SearchRun, NoWantedResultsFetchesNothing) {
  Recorder window;
  // Counts the calls to the fetcher. Zero wanted results give zero pages, so not even the first
  // page may be requested, yet the run still closes normally.
  int fetches = 0;
  SearchRun run(
      window, Settings{}, [&](const std::string&) { return ++fetches, std::string(); },
      MakeRankFormatter(","));
  window.answer = Values(0, false, "0");
  run.btnNewSearchClick();
  EXPECT_EQ(fetches, 0);
  EXPECT_EQ(window.incoming.Count(), 0u);
  EXPECT_EQ(window.status, "Search has finished!");
}

}  // namespace
}  // namespace linkvane
