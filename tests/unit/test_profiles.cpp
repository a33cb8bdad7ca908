// The request addresses every profile builds, page by page, and the profile lookups.
#include <gtest/gtest.h>

#include "search/profiles.h"

namespace linkvane {
namespace {

// Every host a distinct name, so an address shows which host setting it used.
HostSettings NamedHosts() {
  HostSettings hosts;
  hosts.Google = "google.test";
  hosts.AllTheWeb = "atw.test";
  hosts.AltaVista = "av.test";
  hosts.AltaVistaLinkPopularity = "avlp.test:8080";
  hosts.MSN = "msn.test";
  hosts.Bing = "bing.test";
  hosts.Lycos = "lycos.test";
  hosts.Yahoo = "yahoo.test";
  hosts.YahooSiteExplorer = "yse.test";
  hosts.Alexa = "alexa.test";
  return hosts;
}

// One lookup plus the full address it must lead to. Pages count from zero, so page 2 is the third
// page of results.
struct AddressCase {
  SearchEngine engine;
  SearchMode mode;
  std::int64_t page;
  const char* expected;
};

// Profiles turn the page number into an offset, not all in the same way. Page 2 becomes start=20
// for Google, but first=21 for an MSN keyword search and first=20 for an MSN link search. Yahoo
// changes host between modes: keyword searches use Yahoo, link searches use YahooSiteExplorer and
// carry no link: prefix.
TEST(ScraperProfiles, AddressesPerPage) {
  const AddressCase cases[] = {
      {SearchEngine::Google, SearchMode::Keyword, 0,
       "http://google.test/search?hl=en&lr=&q=a b&start=0&sa=N"},
      {SearchEngine::Google, SearchMode::Keyword, 2,
       "http://google.test/search?hl=en&lr=&q=a b&start=20&sa=N"},
      {SearchEngine::AllTheWeb, SearchMode::Keyword, 1,
       "http://atw.test/search?t=all&q=a "
       "b&c=web&o=10&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-1"},
      {SearchEngine::AltaVista, SearchMode::Keyword, 1,
       "http://av.test/web/results?itag=ody&q=a b&kgs=1&kls=0&stq=10"},
      {SearchEngine::MSN, SearchMode::Keyword, 0,
       "http://msn.test/results.aspx?q=a b&count=10&first=1&FORM=PPRE"},
      {SearchEngine::MSN, SearchMode::Keyword, 2,
       "http://msn.test/results.aspx?q=a b&count=10&first=21&FORM=PPRE"},
      {SearchEngine::Lycos, SearchMode::Keyword, 0, "http://lycos.test/?tab=web&query=a b&start=0"},
      {SearchEngine::Lycos, SearchMode::Keyword, 3, "http://lycos.test/?tab=web&query=a b&start=30"},
      {SearchEngine::Yahoo, SearchMode::Keyword, 1,
       "http://yahoo.test/search?p=a b&pstart=1&toggle=1&b=10&cop=mss&ei=UTF-8&fr=yfp-t-701"},
      {SearchEngine::Google, SearchMode::Link, 1,
       "http://google.test/search?hl=en&lr=&q=link:a b&start=10&sa=N"},
      {SearchEngine::AllTheWeb, SearchMode::Link, 0,
       "http://atw.test/search?t=all&q=link:a "
       "b&c=web&o=0&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-1"},
      {SearchEngine::AltaVista, SearchMode::Link, 2,
       "http://av.test/web/results?itag=ody&q=link:a b&kgs=1&kls=0&stq=20"},
      {SearchEngine::MSN, SearchMode::Link, 0,
       "http://msn.test/results.aspx?q=link:a b&count=10&first=0&FORM=PPRE"},
      {SearchEngine::MSN, SearchMode::Link, 2,
       "http://msn.test/results.aspx?q=link:a b&count=10&first=20&FORM=PPRE"},
      {SearchEngine::Yahoo, SearchMode::Link, 1, "http://yse.test/search?p=a b&fr=sfp&bwm=i&b=10"},
  };
  const HostSettings hosts = NamedHosts();
  for (const auto& c : cases) {
    const ScraperProfile* profile = FindScraperProfile(c.engine, c.mode);
    // A pairing without a profile yields null, and the next line dereferences the pointer, so the
    // test has to end here rather than carry on.
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(ScraperAddress(*profile, hosts, "a b", c.page), c.expected);
  }
}

// Blanks at both ends, the two UTF-8 bytes of an accented letter and a bare ampersand all reach
// the address unescaped and untrimmed. In the literals a hex escape runs on as long as hex digits
// follow, so the blank after \xa9 is also what ends it.
TEST(ScraperProfiles, SearchTextGoesInAsTyped) {
  const ScraperProfile& google = *FindScraperProfile(SearchEngine::Google, SearchMode::Keyword);
  EXPECT_EQ(ScraperAddress(google, NamedHosts(), " caf\xc3\xa9 & x ", 0),
            "http://google.test/search?hl=en&lr=&q= caf\xc3\xa9 & x &start=0&sa=N");
}

TEST(ScraperProfiles, ElevenProfilesAndNoLycosLink) {
  EXPECT_EQ(FindScraperProfile(SearchEngine::Lycos, SearchMode::Link), nullptr);
  for (const auto& profile : ScraperProfiles) {
    // Pointers are compared, so the lookup must return the table's own entry and not a copy. Two
    // entries with the same engine and mode would fail as well, since one lookup can return only
    // one of them; the same holds for names below.
    EXPECT_EQ(FindScraperProfile(profile.engine, profile.mode), &profile);
    EXPECT_EQ(FindScraperProfile(profile.name), &profile);
    EXPECT_EQ(profile.engineCode, static_cast<int>(profile.engine));
    // The mode alone decides the table: keyword searches fill Incoming, link searches fill
    // Outgoing.
    EXPECT_EQ(profile.table, profile.mode == SearchMode::Keyword ? TableId::Incoming : TableId::Outgoing);
    EXPECT_EQ(profile.pauseAfterFetch, profile.engine == SearchEngine::Google);
  }
}

TEST(ScraperProfiles, MarkerLengths) {
  // Both arrays are indexed by the numeric value of the engine, so their order must follow the
  // enum. The 0 in the link row stands in the Lycos place and is not read, because no Lycos link
  // profile exists.
  const std::size_t keyword[] = {20, 45, 17, 27, 29, 16};
  const std::size_t link[] = {23, 45, 17, 27, 0, 18};
  for (const auto& profile : ScraperProfiles) {
    const auto index = static_cast<std::size_t>(profile.engine);
    EXPECT_EQ(profile.startMarker.size(), profile.mode == SearchMode::Keyword ? keyword[index] : link[index])
        << profile.name;
  }
  // This array follows the order of LinkPopularityProfiles, not the engine codes. It has five
  // entries for six engines, since Lycos shares Google's profile. A new profile needs a length
  // here, or the loop reads past the end.
  const std::size_t linkPop[] = {26, 26, 16, 19, 9};
  for (std::size_t i = 0; i < LinkPopularityProfiles.size(); ++i) {
    EXPECT_EQ(LinkPopularityProfiles[i].startMarker.size(), linkPop[i]) << LinkPopularityProfiles[i].name;
  }
  EXPECT_EQ(AlexaLabelMarker.size(), 37u);
  EXPECT_EQ(AlexaGlobeMarker.size(), 80u);
  EXPECT_EQ(AlexaEmailMarker.size(), 6u);
}

TEST(LinkPopularityProfiles, AddressByEngineCode) {
  // The position in the list is the engine code. Code 3 goes to the Bing host although the MSN
  // scraper profiles use the MSN host, and code 5 goes to Site Explorer.
  const char* expected[] = {
      "http://google.test/search?q=link:x.com",
      "http://atw.test/search?cat=web&_sb_lang=any&q=link:x.com+-domain:x.com",
      "http://avlp.test:8080/web/results?q=link:x.com&kgs=0&kls=1",
      "http://bing.test/search?FORM=QBRE&q=link:x.com",
      "http://google.test/search?q=link:x.com",  // Lycos is measured by Google
      "http://yse.test/search?ei=UTF-8&p=x.com&bwm=i&bwmf=u&searchbwm=Explore+URL",
  };
  for (int code = 0; code < 6; ++code) {
    EXPECT_EQ(LinkPopularityAddress(LinkPopularityProfileFor(code), NamedHosts(), "x.com"), expected[code])
        << code;
  }
  // Code 4 is Lycos, yet the status text names Google, the engine that supplies the figure.
  EXPECT_EQ(LinkPopularityProfileFor(4).statusLeadIn, "Getting Google link popularity for ");
  EXPECT_EQ(AlexaAddress(NamedHosts(), "x.com"), "http://alexa.test/siteinfo/x.com");
}

}  // namespace
}  // namespace linkvane
