// The profiles and readers on result pages that the engines really served in 2011.
#include <gtest/gtest.h>

#include "search/markup.h"
#include "search/metrics.h"
#include "search/profiles.h"
#include "search/scraper.h"
#include "support.h"

namespace linkvane {
namespace {

// Without a fixture folder this gives an empty page, which would satisfy the tests that expect no
// hosts. RealPages therefore skips before a test body gets that far.
std::string Fixture(const char* name) {
  const auto folder = test::FixturePages();
  return folder.empty() ? std::string() : test::ReadFile(folder / name);
}

// Every host the profile cuts from the page, in page order.
std::vector<std::string> Hosts(const char* profileName, const std::string& page) {
  // The lookup result is dereferenced unchecked, so the name must be one from the profile table.
  const ScraperProfile& profile = *FindScraperProfile(profileName);
  std::vector<std::string> hosts;
  // Zero means no further match, and the first search starts at 1, so positions count from one.
  // Each later search starts one character past the previous match, which keeps the loop moving
  // forward.
  for (std::size_t at = 0; (at = FindFrom(profile.startMarker, page, at + 1)) > 0;) {
    // One entry is added for each marker found, even if the cut host were empty. An empty list
    // therefore means that the marker did not occur in the page.
    hosts.push_back(CutResultHost(profile, page, at));
  }
  return hosts;
}

class RealPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the pages reports
    // skipped tests rather than failures.
    if (test::FixturePages().empty()) GTEST_SKIP() << "no recorded pages at " << LINKVANE_FIXTURE_PAGES;
  }
};

// Order and repeats both count: en.wikipedia.org stands twice in the Yahoo list because two
// results point there.
TEST_F(RealPages, ResultHosts) {
  const std::vector<std::string> google = {
      "www.google.nl",     "www.irishtimes.com", "www.linuxpackages.net", "www.quefuede.com",
      "www.google.com.br", "www.heroines.ca",    "www.thuraya.com",       "rconversation.blogs.com",
      "www.google.com",    "bulletins.psu.edu"};
  const std::string googlePage = Fixture("google-link-2011-10-08.html");
  // The two Google profiles have start markers of different lengths, 20 and 23, yet both must cut
  // the same ten hosts from this one page.
  EXPECT_EQ(Hosts("google-keyword", googlePage), google);
  EXPECT_EQ(Hosts("google-link", googlePage), google);
  const std::vector<std::string> bing = {
      "forums.asp.net",           "www.eztaxreturn.com", "www.webmarketingart.com", "ph.answers.yahoo.com",
      "www.google.com",           "en.wikipedia.org",    "www.jcoephoto.com",       "www.jlautopart.com",
      "googlesitesubmission.com", "answers.google.com"};
  const std::string bingPage = Fixture("bing-link-2011-10-08.html");
  EXPECT_EQ(Hosts("msn-keyword", bingPage), bing);
  EXPECT_EQ(Hosts("msn-link", bingPage), bing);
  EXPECT_EQ(Hosts("yahoo-keyword", Fixture("yahoo-inbody-2011-12-26.html")),
            (std::vector<std::string>{"en.wikipedia.org", "en.wikipedia.org", "www.news.com.au", "uksga.org",
                                      "www.alterwind.com", "www.shaving.com", "www.myfnbbank.com",
                                      "connectedworldmag.com", "www.kinnemankennels.com",
                                      "www.triadsecurities.com"}));
  // Site Explorer writes a title attribute into its url spans, so the link marker never matches.
  EXPECT_TRUE(Hosts("yahoo-link", Fixture("yse-2011-10-08.html")).empty());
}

TEST_F(RealPages, PagesWithoutResults) {
  const std::pair<const char*, const char*> pages[] = {
      {"google-keyword", "google-noresults-2011-10-08.html"},
      {"google-link", "google-noresults-2011-10-08.html"},
      {"msn-keyword", "bing-noresults-2011-10-08.html"},
      {"yahoo-keyword", "yahoo-noresults-2011-12-26.html"},
      {"yahoo-link", "yse-noresults-2011-10-08.html"},
  };
  for (const auto& [profile, file] : pages) EXPECT_TRUE(Hosts(profile, Fixture(file)).empty()) << file;
}

// Figures stay text with their thousands separators, so 34,900 is compared as written. A page
// without a figure gives the word Unavailable, not an empty string or a zero.
TEST_F(RealPages, CountFigures) {
  const std::tuple<LinkPopularityIndex, const char*, const char*> cases[] = {
      {LinkPopGoogle, "google-link-2011-10-08.html", "34,900"},
      {LinkPopMSN, "bing-link-2011-10-08.html", "37,300"},
      {LinkPopYahoo, "yse-2011-10-08.html", "189,011,090"},
      {LinkPopGoogle, "google-noresults-2011-10-08.html", "Unavailable"},
      {LinkPopMSN, "bing-noresults-2011-10-08.html", "Unavailable"},
      {LinkPopYahoo, "yse-noresults-2011-10-08.html", "Unavailable"},
  };
  // Here profile is an index into LinkPopularityProfiles. That table has no Lycos entry of its
  // own, so an engine code cannot be used in its place.
  for (const auto& [profile, file, figure] : cases) {
    EXPECT_EQ(CutLinkPopularity(LinkPopularityProfiles[profile], Fixture(file)), figure) << file;
  }
}

}  // namespace
}  // namespace linkvane
