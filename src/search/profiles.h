// The constants that drive every scraper and every link-popularity reader: one table of the
// eleven result-page profiles, one of the five link-popularity profiles, and the markers of
// the Alexa site-information page. The procedures that use them live in scraper and metrics.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/settings.h"
#include "search/window.h"

namespace linkvane {

// The order of the dialog's engine list; the engine code handed to AddResult uses it too.
enum class SearchEngine { Google = 0, AllTheWeb = 1, AltaVista = 2, MSN = 3, Lycos = 4, Yahoo = 5 };
enum class SearchMode { Keyword, Link };

// Which member of HostSettings names the host that a profile asks.
using HostField = std::string HostSettings::*;

struct ScraperProfile {
  SearchEngine engine;
  SearchMode mode;
  std::string_view name;          // for `linkvane parse --profile`
  std::string_view statusPrefix;  // ends with a space
  HostField endpoint;
  std::string_view pathAndQuery;  // "<<WORDS>>" and "<<NUMID>>" are filled in
  int offsetBase;                 // page p asks for offsetBase + 10 * p
  bool pauseAfterFetch;           // the Google pause after each page
  std::string_view startMarker;   // raw page characters, matched with letter case
  std::string_view endMarker;
  TableId table;
  int engineCode;  // handed to AddResult; picks the link-popularity reader
};

// Lycos has no place for the offset in its own template, so the page offset goes under the
// query key "start", the key the Google template uses for the same thing.
inline constexpr std::array<ScraperProfile, 11> ScraperProfiles{{
    // engine, mode, name, status prefix, endpoint, path and query, offset base, pause, start marker, end
    // marker, table, code
    {SearchEngine::Google, SearchMode::Keyword, "google-keyword", "Searching Google for keyword ",
     &HostSettings::Google, "/search?hl=en&lr=&q=<<WORDS>>&start=<<NUMID>>&sa=N", 0, true,
     "<span class=f><cite>", "</cite>", TableId::Incoming, 0},
    {SearchEngine::AllTheWeb, SearchMode::Keyword, "alltheweb-keyword", "Searching AllTheWeb for keyword ",
     &HostSettings::AllTheWeb,
     "/search?t=all&q=<<WORDS>>&c=web&o=<<NUMID>>&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-1", 0,
     false, "more hits from:</a>&nbsp<span class=\"resURL\">", "</span>", TableId::Incoming, 1},
    {SearchEngine::AltaVista, SearchMode::Keyword, "altavista-keyword", "Searching AltaVista for keyword ",
     &HostSettings::AltaVista, "/web/results?itag=ody&q=<<WORDS>>&kgs=1&kls=0&stq=<<NUMID>>", 0, false,
     "<span class=ngrn>", "</span>", TableId::Incoming, 2},
    {SearchEngine::MSN, SearchMode::Keyword, "msn-keyword", "Searching Bing for keyword ", &HostSettings::MSN,
     "/results.aspx?q=<<WORDS>>&count=10&first=<<NUMID>>&FORM=PPRE", 1, false,
     "<div class=\"sb_meta\"><cite>", "</cite>", TableId::Incoming, 3},
    {SearchEngine::Lycos, SearchMode::Keyword, "lycos-keyword", "Searching Lycos for keyword ",
     &HostSettings::Lycos, "/?tab=web&query=<<WORDS>>&start=<<NUMID>>", 0, false,
     "<span style='color:#a3c822;'>", "</span>", TableId::Incoming, 4},
    {SearchEngine::Yahoo, SearchMode::Keyword, "yahoo-keyword", "Searching Yahoo for keyword ",
     &HostSettings::Yahoo, "/search?p=<<WORDS>>&pstart=1&toggle=1&b=<<NUMID>>&cop=mss&ei=UTF-8&fr=yfp-t-701",
     0, false, "<span class=url>", "</span>", TableId::Incoming, 5},
    {SearchEngine::Google, SearchMode::Link, "google-link", "Searching Google for link ",
     &HostSettings::Google, "/search?hl=en&lr=&q=link:<<WORDS>>&start=<<NUMID>>&sa=N", 0, true,
     "<h3 class=\"r\"><a href=\"", "\"", TableId::Outgoing, 0},
    {SearchEngine::AllTheWeb, SearchMode::Link, "alltheweb-link", "Searching AllTheWeb for link ",
     &HostSettings::AllTheWeb,
     "/search?t=all&q=link:<<WORDS>>&c=web&o=<<NUMID>>&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-"
     "1",
     0, false, "more hits from:</a>&nbsp<span class=\"resURL\">", "</span>", TableId::Outgoing, 1},
    {SearchEngine::AltaVista, SearchMode::Link, "altavista-link", "Searching AltaVista for link ",
     &HostSettings::AltaVista, "/web/results?itag=ody&q=link:<<WORDS>>&kgs=1&kls=0&stq=<<NUMID>>", 0, false,
     "<span class=ngrn>", "</span>", TableId::Outgoing, 2},
    {SearchEngine::MSN, SearchMode::Link, "msn-link", "Searching Bing for link ", &HostSettings::MSN,
     "/results.aspx?q=link:<<WORDS>>&count=10&first=<<NUMID>>&FORM=PPRE", 0, false,
     "<div class=\"sb_meta\"><cite>", "</cite>", TableId::Outgoing, 3},
    {SearchEngine::Yahoo, SearchMode::Link, "yahoo-link", "Searching Yahoo for link ",
     &HostSettings::YahooSiteExplorer, "/search?p=<<WORDS>>&fr=sfp&bwm=i&b=<<NUMID>>", 0, false,
     "<span class=\"url\">", "</span>", TableId::Outgoing, 5},
}};

struct LinkPopularityProfile {
  std::string_view name;  // for `linkvane parse --profile`
  std::string_view statusLeadIn;
  HostField endpoint;
  std::string_view pathAndQuery;  // every "%URL%" is replaced by the link
  std::string_view startMarker;
  char endCharacter;
};

enum LinkPopularityIndex { LinkPopGoogle, LinkPopAllTheWeb, LinkPopAltaVista, LinkPopMSN, LinkPopYahoo };

inline constexpr std::array<LinkPopularityProfile, 5> LinkPopularityProfiles{{
    {"linkpop-google", "Getting Google link popularity for ", &HostSettings::Google, "/search?q=link:%URL%",
     "<div id=resultStats>About ", ' '},
    {"linkpop-alltheweb", "Getting AllTheWeb link popularity for ", &HostSettings::AllTheWeb,
     "/search?cat=web&_sb_lang=any&q=link:%URL%+-domain:%URL%", "of <span class=\"ofSoMany\">", '<'},
    {"linkpop-altavista", "Getting AltaVista link popularity for ", &HostSettings::AltaVistaLinkPopularity,
     "/web/results?q=link:%URL%&kgs=0&kls=1", "AltaVista found ", ' '},
    {"linkpop-msn", "Getting MSN link popularity for ", &HostSettings::Bing, "/search?FORM=QBRE&q=link:%URL%",
     "id=\"count\">1-10 of ", ' '},
    {"linkpop-yahoo", "Getting Yahoo link popularity for ", &HostSettings::YahooSiteExplorer,
     "/search?ei=UTF-8&p=%URL%&bwm=i&bwmf=u&searchbwm=Explore+URL", "Inlinks (", ')'},
}};

// Engine code 0..5 to its reader; Lycos (4) has none of its own and is measured by Google's.
inline constexpr std::array<LinkPopularityIndex, 6> LinkPopularityByEngineCode{
    LinkPopGoogle, LinkPopAllTheWeb, LinkPopAltaVista, LinkPopMSN, LinkPopGoogle, LinkPopYahoo};

// The Alexa site-information page.
inline constexpr std::string_view AlexaPathAndQuery = "/siteinfo/%URL%";
inline constexpr std::string_view AlexaLabelMarker = "<div class=\"label\">Alexa Traffic Rank";
inline constexpr std::string_view AlexaGlobeMarker =
    "<img src=\"/images/icons/globe-sm.jpg\" alt=\"Global\" style=\"margin-bottom:-2px;\"/>";
inline constexpr std::string_view AlexaEmailMarker = " [at] ";

// The profile of an engine and mode; nullptr for Lycos links (no such scraper).
const ScraperProfile* FindScraperProfile(SearchEngine engine, SearchMode mode);
// The profile whose name is given, or nullptr.
const ScraperProfile* FindScraperProfile(std::string_view name);
const LinkPopularityProfile* FindLinkPopularityProfile(std::string_view name);
// The reader for an engine code; codes outside 0..5 fall back to Google's.
const LinkPopularityProfile& LinkPopularityProfileFor(int engineCode);

// The number put in for "<<NUMID>>" on page p (0 for the first page).
std::int64_t PageOffset(const ScraperProfile& profile, std::int64_t page);

// "http://" + host + template with the search text and the offset put in, unescaped.
std::string ScraperAddress(const ScraperProfile& profile, const HostSettings& hosts,
                           std::string_view searchText, std::int64_t page);
std::string LinkPopularityAddress(const LinkPopularityProfile& profile, const HostSettings& hosts,
                                  std::string_view link);
std::string AlexaAddress(const HostSettings& hosts, std::string_view link);

}  // namespace linkvane
