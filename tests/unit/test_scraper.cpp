// ScrapeResultPages: pages asked, rows handed to recording, the stop and cap tests, the
// Google pause, the host cut and the SE Rank text.
#include <gtest/gtest.h>

#include <array>

#include "recordingwindow.h"
#include "search/rankformat.h"
#include "search/scraper.h"

namespace linkvane {
namespace {

using Recorder = test::RecordingWindow;

// One call of the recording callback, kept with its arguments so that a test can check order and
// values once the scrape has returned.
struct Recorded {
  std::string host, rank;
  TableId table;
  int engineCode;
};

// Results in the profile's own markup, one start marker per host.
std::string Page(const ScraperProfile& profile, const std::vector<std::string>& hosts) {
  // The host sits directly between the two markers, and " more" follows the end marker, so a cut
  // that ran past that marker would show up in the host.
  std::string page = "<html><body>";
  for (const auto& host : hosts) {
    page +=
        "<li>" + std::string(profile.startMarker) + host + std::string(profile.endMarker) + " more</li>\n";
  }
  return page + "</body></html>";
}

// Numbers run on from the first one given: Hosts(11, 10) yields host11.example to host20.example,
// so several pages can carry one unbroken sequence.
std::vector<std::string> Hosts(int from, int count) {
  std::vector<std::string> hosts;
  for (int i = from; i < from + count; ++i) hosts.push_back("host" + std::to_string(i) + ".example");
  return hosts;
}

// Plays the program around ScrapeResultPages: it serves canned pages and keeps what was asked and
// recorded. The callbacks made in Context capture this object's address, so a Harness must stay in
// place while a context made from it is in use.
struct Harness {
  Recorder window;
  bool stop = false;
  std::int32_t count = 0;
  Settings settings;
  std::vector<std::string> pages;    // served in the order they are asked for; "" after them
  std::vector<std::string> fetched;  // addresses asked
  std::vector<Recorded> rows;
  // Runs after the address is noted and before the page is handed back, so whatever it changes is
  // in force before any result of that page is looked at.
  std::function<void()> afterFetch;
  // Runs after the row is stored, so rows.size() already includes the row being recorded.
  std::function<void()> afterRecord;

  // Differs from the default of 500, so a logged "pause:700" proves that the setting was used.
  Harness() { settings.pagePauseMs = 700; }

  SearchContext Context() {
    return SearchContext{window,
                         stop,
                         count,
                         settings,
                         [this](const std::string& address) {
                           fetched.push_back(address);
                           if (afterFetch) afterFetch();
                           // The address has just been added, so the size is this request's number
                           // counted from one: the first request gets pages[0], and with two pages
                           // given the third gets "".
                           return fetched.size() <= pages.size() ? pages[fetched.size() - 1] : std::string();
                         },
                         MakeRankFormatter(","),
                         [this](const std::string& host, const std::string& rank, TableId table, int code) {
                           rows.push_back({host, rank, table, code});
                           if (afterRecord) afterRecord();
                         }};
  }
  void Scrape(const ScraperProfile& profile, std::int32_t pageCount, std::int32_t rowCap,
              const std::string& text = "shoes") {
    SearchContext context = Context();
    ScrapeResultPages(profile, context, text, pageCount, rowCap);
  }
};

// The lookup result is dereferenced unchecked, so the engine and mode asked for must have a
// profile.
const ScraperProfile& Profile(SearchEngine engine, SearchMode mode) {
  return *FindScraperProfile(engine, mode);
}

TEST(Scraper, CapStopsMidPageAndRanksRunOnAcrossPages) {
  const ScraperProfile& google = Profile(SearchEngine::Google, SearchMode::Keyword);
  Harness h;
  // Four pages of ten are on offer, but three pages and 25 rows are asked. The rows come as 10 +
  // 10 + 5, so the cap falls in the middle of the third page, and the fourth is there to expose an
  // overrun.
  h.pages = {Page(google, Hosts(1, 10)), Page(google, Hosts(11, 10)), Page(google, Hosts(21, 10)),
             Page(google, Hosts(31, 10))};
  h.Scrape(google, 3, 25);
  ASSERT_EQ(h.fetched.size(), 3u);
  for (std::size_t p = 0; p < 3; ++p)
    EXPECT_EQ(h.fetched[p], ScraperAddress(google, h.settings.hosts, "shoes", p));
  ASSERT_EQ(h.rows.size(), 25u);
  EXPECT_EQ(h.count, 25);
  for (std::size_t i = 0; i < h.rows.size(); ++i) {
    // Ranks do not restart with a page: the first row of the second page, index 10, has rank 11.
    EXPECT_EQ(h.rows[i].rank, std::to_string(i + 1));
    EXPECT_EQ(h.rows[i].host, "host" + std::to_string(i + 1) + ".example");
    EXPECT_EQ(h.rows[i].table, TableId::Incoming);
    EXPECT_EQ(h.rows[i].engineCode, 0);
  }
}

TEST(Scraper, NoPageForZeroBounds) {
  const ScraperProfile& yahoo = Profile(SearchEngine::Yahoo, SearchMode::Keyword);
  // Pairs of page count and row cap. Each has one bound at or below zero and the other usable, so
  // either bound alone must prevent the fetch.
  const std::pair<std::int32_t, std::int32_t> bounds[] = {{0, 10}, {-2, 10}, {3, 0}, {3, -1}};
  for (const auto& [pageCount, rowCap] : bounds) {
    Harness h;
    // A stale figure from an earlier search: the scrape has to reset the count even when it asks
    // for no page.
    h.count = 99;
    h.pages = {Page(yahoo, Hosts(1, 10))};
    h.Scrape(yahoo, pageCount, rowCap);
    EXPECT_TRUE(h.fetched.empty()) << pageCount << "/" << rowCap;
    EXPECT_TRUE(h.rows.empty());
    EXPECT_EQ(h.count, 0);
  }
}

TEST(Scraper, EmptyPagesDoNotEndTheSearchAndDuplicatesStay) {
  const ScraperProfile& msn = Profile(SearchEngine::MSN, SearchMode::Link);
  Harness h;
  // The second page is served empty and the fourth lies beyond the list, so it is empty too. All
  // four are still asked for, because only the page count, the cap or a stop ends the search.
  h.pages = {Page(msn, {"a.example", "a.example"}), "", Page(msn, {"b.example"})};
  h.Scrape(msn, 4, 100);
  EXPECT_EQ(h.fetched.size(), 4u);
  ASSERT_EQ(h.rows.size(), 3u);
  EXPECT_EQ(h.rows[0].host, "a.example");
  EXPECT_EQ(h.rows[1].host, "a.example");
  // The repeated host takes a rank of its own, so b.example on the third page comes out as 3.
  EXPECT_EQ(h.rows[1].rank, "2");
  EXPECT_EQ(h.rows[2].rank, "3");
  EXPECT_EQ(h.rows[2].table, TableId::Outgoing);
}

TEST(Scraper, StopDuringFetchOnEveryProfile) {
  // A click queued while the page is fetched is handled at the next pending-events pass:
  // during the Google pause (no row), else at the start of the first result (one row).
  for (const auto& profile : ScraperProfiles) {
    Harness h;
    bool clicked = false;
    // The click is only noted here. The stop flag rises when the window handles events, which is
    // why the outcome depends on where the scraper's next event pass lies.
    h.afterFetch = [&] { clicked = true; };
    h.window.onEvents = [&] {
      if (clicked) h.stop = true;
    };
    h.pages = {Page(profile, Hosts(1, 5)), Page(profile, Hosts(6, 5))};
    h.Scrape(profile, 2, 20);
    EXPECT_EQ(h.fetched.size(), 1u) << profile.name;
    EXPECT_EQ(h.rows.size(), profile.pauseAfterFetch ? 0u : 1u) << profile.name;
  }
}

TEST(Scraper, RowInProgressEndsTheSearchAfterIt) {
  const ScraperProfile& atw = Profile(SearchEngine::AllTheWeb, SearchMode::Keyword);
  Harness h;
  h.afterRecord = [&] {
    // Three hosts of the first page are still waiting and the second page has not been asked for,
    // so the counts below show that both loops end.
    if (h.rows.size() == 2) h.stop = true;  // Stop pressed while the second row was recorded
  };
  h.pages = {Page(atw, Hosts(1, 5)), Page(atw, Hosts(6, 5))};
  h.Scrape(atw, 2, 20);
  EXPECT_EQ(h.rows.size(), 2u);
  EXPECT_EQ(h.fetched.size(), 1u);
}

TEST(Scraper, StatusTextsAndTheGooglePause) {
  const ScraperProfile& google = Profile(SearchEngine::Google, SearchMode::Link);
  Harness h;
  // No pages are given, so the fetch returns an empty text and the log holds just the status,
  // event and pause steps. The search text keeps its space in the status.
  h.Scrape(google, 1, 10, "a b");
  const std::string status = "status:Searching Google for link \"a b\"...";
  const std::vector<std::string> expected = {
      status, "events", "status:Waiting (to avoid Google ban)...", "events", "pause:700", status, "events"};
  EXPECT_EQ(h.window.log, expected);

  Harness bing;
  // The MSN profile is shown to the user as Bing, and it logs neither a waiting text nor a pause.
  bing.Scrape(Profile(SearchEngine::MSN, SearchMode::Keyword), 1, 10, "a b");
  EXPECT_EQ(bing.window.log,
            (std::vector<std::string>{"status:Searching Bing for keyword \"a b\"...", "events"}));
}

TEST(Scraper, HostCut) {
  const ScraperProfile& yahoo = Profile(SearchEngine::Yahoo, SearchMode::Keyword);
  // The text between the markers, then the host expected from it. The http scheme goes in either
  // case, while an https address is cut at its first slash and leaves "https:". Tags must not
  // count for that cut, since "</b>" holds a slash itself. Surrounding blanks and line breaks go
  // as well.
  const std::pair<const char*, const char*> cases[] = {
      {"http://www.Example.com/path/page.html", "www.Example.com"},
      {"HTTP://Upper.example/x", "Upper.example"},
      {"https://secure.example/x", "https:"},
      {"<b>www</b>.<b>news.com.au</b>/technology/<wbr />x", "www.news.com.au"},
      {"\n  plain.example \t", "plain.example"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    // The leading "x" moves the start marker to the second character, hence the position 2 in the
    // call. The "</span>" written out here has to match the Yahoo profile's end marker.
    const std::string page = "x" + std::string(yahoo.startMarker) + text + "</span> tail";
    EXPECT_EQ(CutResultHost(yahoo, page, 2), expected) << text;
  }
  // Each result runs to the first end marker after it, even across the next start marker;
  // a start marker that no end marker follows still counts, with an empty host.
  const std::string start(yahoo.startMarker);
  Harness h;
  // Four start markers share one end marker. The first result runs over the second marker, which
  // is stripped as a tag and leaves "a.example b.example"; the second gives "b.example"; the last
  // two find no end marker and give empty hosts, yet each takes a rank.
  h.pages = {start + "a.example " + start + "b.example</span>" + start + "c.example" + start + "d.example"};
  h.Scrape(yahoo, 1, 10);
  std::vector<std::string> hosts;
  for (const auto& row : h.rows) hosts.push_back(row.host);
  EXPECT_EQ(hosts, (std::vector<std::string>{"a.example b.example", "b.example", "", ""}));
  EXPECT_EQ(h.rows.back().rank, "4");
}

TEST(Scraper, ThousandthRowGetsSeparator) {
  const ScraperProfile& lycos = Profile(SearchEngine::Lycos, SearchMode::Keyword);
  Harness h;
  // One host more than the cap of 1000, so the cap and not the end of the page stops the search.
  // The comma comes from the formatter set up in Context.
  h.pages = {Page(lycos, Hosts(1, 1001))};
  h.Scrape(lycos, 1, 1000);
  ASSERT_EQ(h.rows.size(), 1000u);
  EXPECT_EQ(h.rows[998].rank, "999");
  EXPECT_EQ(h.rows[999].rank, "1,000");
  EXPECT_EQ(h.rows[999].engineCode, 4);
}

TEST(RankFormat, Separators) {
  // The separator is a string, not a character, so the three-byte one must be inserted whole. Its
  // expected text is split into two literals because a hex escape swallows every hex digit after
  // it, and "345" would become part of it.
  const std::tuple<std::int32_t, const char*, const char*> cases[] = {
      {1, ",", "1"},
      {999, ",", "999"},
      {1000, ",", "1,000"},
      {1234, "", "1234"},
      {1234567, ".", "1.234.567"},
      {2147483647, ",", "2,147,483,647"},
      {12345, "\xe2\x80\xaf",
       "12\xe2\x80\xaf"
       "345"},
  };
  for (const auto& [number, separator, expected] : cases) EXPECT_EQ(FormatRank(number, separator), expected);
}

TEST(RankFormat, LocaleFromEnvironment) {
  // The first name that is neither null nor empty wins, in argument order; when none is left the
  // result is "C", which has no separator.
  EXPECT_EQ(NumericLocaleName("de_DE.UTF-8", "fr_FR", "en_US"), "de_DE.UTF-8");
  EXPECT_EQ(NumericLocaleName("", "fr_FR", "en_US"), "fr_FR");
  EXPECT_EQ(NumericLocaleName(nullptr, nullptr, "en_US"), "en_US");
  EXPECT_EQ(NumericLocaleName(nullptr, "", nullptr), "C");
  EXPECT_EQ(ThousandsSeparatorOf("C"), "");
  EXPECT_EQ(ThousandsSeparatorOf("POSIX"), "");
  EXPECT_EQ(ThousandsSeparatorOf("xx_NOWHERE.not-installed"), "");  // no error, no separator
}

}  // namespace
}  // namespace linkvane
