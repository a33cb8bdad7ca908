// Result pages, count pages, the site-information page and the 404 page, engine by engine.
#include "pages.h"

namespace linkvane::sim {

namespace {

// Title and style go in exactly as given, so callers escape any outside text first. The body is
// left open here; page builders append their markup and close it with Tail.
std::string Head(std::string_view title, std::string_view style) {
  return "<!DOCTYPE html>\n<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
         "charset=UTF-8\">\n<title>" +
         std::string(title) + "</title>\n<style>" + std::string(style) + "</style></head>\n<body>\n";
}

// Each page builder appends this last. It is wrapped in std::string at each use because a string
// and a string_view cannot be joined with +.
constexpr std::string_view Tail = "\n</body></html>\n";

// Plain digits without separators: 1234 stays "1234" here, while a total passed through
// WithSeparators reads "1,234". It also writes the offset of the next page and the made-up sizes.
std::string Rank(std::uint64_t rank) {
  return std::to_string(rank);
}

// Title, snippet and address go in unescaped. DisplayText may hold <b> tags, which escaping would
// turn into visible text. The address stands in the cite element; the Cached link after it carries
// only the host, so it is a second anchor per item that is not a result of its own.
std::string GoogleItem(const CorpusResult& r) {
  return "<li class=g><h3 class=\"r\"><a href=\"" + HrefText(r) + "\" class=l>" + r.title +
         "</a></h3><div class=\"s\">" + r.snippet + "<br><span class=f><cite>" + DisplayText(r) +
         "</cite></span> - <span class=gl><a href=\"/search?q=cache:" + r.host +
         "\">Cached</a></span></div></li>\n";
}

std::string AllTheWebItem(const CorpusResult& r) {
  return "<div class=\"result\"><a class=\"res\" href=\"" + HrefText(r) + "\">" + r.title +
         "</a><br><span class=\"resTeaser\">" + r.snippet +
         "</span><br><a class=\"resMore\" href=\"/search?q=site:" + r.host +
         "\">more hits from:</a>&nbsp<span class=\"resURL\">" + DisplayText(r) + "</span></div>\n";
}

std::string AltaVistaItem(const CorpusResult& r) {
  return "<a class='res' href=\"" + HrefText(r) + "\">" + r.title + "</a><br><span class=s>" + r.snippet +
         "<br><span class=ngrn>" + DisplayText(r) +
         "</span> - <a class=\"lnk\" href=\"/web/cache?u=" + r.host +
         "\">More pages from this site</a></span><br><br>\n";
}

// The cached-copy link is absolute and points at another host, so an item holds two anchors and
// only the one in the h3 leads to the result.
std::string MsnItem(const CorpusResult& r) {
  return "<li class=\"sa_wr\"><div class=\"sa_cc\"><div class=\"sb_tlst\"><h3><a href=\"" + HrefText(r) +
         "\">" + r.title + "</a></h3></div><p>" + r.snippet + "</p><div class=\"sb_meta\"><cite>" +
         DisplayText(r) + "</cite>&nbsp;&#0183;&#32;<a href=\"http://cc.bingj.com/cache.aspx?d=" + r.host +
         "\">Cached page</a></div></div></li>\n";
}

// The address span has no class; its inline colour is all that marks it off from the rest of the
// item.
std::string LycosItem(const CorpusResult& r) {
  return "<li class=\"result\"><a class=\"title\" href=\"" + HrefText(r) + "\">" + r.title + "</a><br>" +
         r.snippet + "<br><span style='color:#a3c822;'>" + DisplayText(r) + "</span></li>\n";
}

std::string YahooItem(const CorpusResult& r) {
  // Yahoo broke long addresses with <wbr /> after each "/" of the path.
  std::string display = DisplayText(r);
  // Only this style shows a path that needs breaking; the others keep DisplayText as it is. A path
  // of "/trail/shoes.html" comes out as "/<wbr />trail/<wbr />shoes.html", so the break tags must
  // be removed to get the address back.
  if (r.style == ResultStyle::HostAndPath) {
    display = r.host;
    // Both arms build a std::string because the two sides of ?: need a common type.
    for (const char c : r.path) display += c == '/' ? std::string("/<wbr />") : std::string(1, c);
  }
  return "<li><div class=\"res\"><div><h3><a class=\"yschttl spt\" href=\"" + HrefText(r) + "\">" + r.title +
         "</a></h3></div><div class=\"sm-abs\">" + r.snippet +
         "</div><div class=\"sm-url\"><span class=url>" + display +
         "</span> - <a href=\"http://74.6.238.254/search/srpcache?u=" + r.host +
         "\">Cached</a></div></div></li>\n";
}

// The one item that prints its rank, which is why it takes one. The size is derived from the title
// length, so it repeats from request to request: a 20-character title gives "28k".
std::string SiteExplorerItem(const CorpusResult& r, std::uint64_t rank) {
  return "<li><span class=\"order\">" + Rank(rank) + ". </span><span class=\"res\"><a href=\"" + HrefText(r) +
         "\">" + r.title + "</a></span><p><span class=\"url\">" + DisplayText(r) +
         "</span> - <span class=\"size\">" + Rank(8 + r.title.size()) + "k</span></p></li>\n";
}

}  // namespace

// These strings feed the corpus's results and totals, so changing one changes that engine's
// answers. MSN gives "msn" even for link counts; Dispatch replaces it with "bing" for the Bing
// host before asking for a count.
std::string_view EngineKey(Engine engine) {
  switch (engine) {
    case Engine::Google:
      return "google";
    case Engine::AllTheWeb:
      return "alltheweb";
    case Engine::AltaVista:
      return "altavista";
    case Engine::MSN:
      return "msn";
    case Engine::Lycos:
      return "lycos";
    case Engine::Yahoo:
      return "yahoo";
    case Engine::YahooSiteExplorer:
      return "siteexplorer";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new engine lacks a case.
  return "google";
}

// Works in one pass over the input, so the "&" of an entity it has just written is not escaped
// again: "a<b&c" becomes "a&lt;b&amp;c". Calling it on text already escaped would double the
// entities, so callers escape once and reuse the result. Apostrophes pass through, so the result
// belongs in element text or double-quoted attributes.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Each case writes the engine's head, then either the "no match" text or the count line and the
// items. Leaving a case with break rather than return matters, since the closing Tail is added
// after the switch.
std::string ResultsPageMarkup(Engine engine, std::string_view query, const std::vector<CorpusResult>& results,
                              std::uint64_t firstRank, std::uint64_t total) {
  // Escaped once here, because the query is repeated in titles, attributes and messages below.
  const std::string q = EscapeHtml(query);
  const std::string shown = WithSeparators(total);
  // Rank of the last item on this page: firstRank 21 with 3 results gives 23. It means nothing for
  // an empty page, and the "no match" branches do not use it.
  const std::string last = Rank(firstRank + results.size() - 1);
  std::string page;
  switch (engine) {
    case Engine::Google:
      page = Head(q + " - Google Search", "body{font-family:arial}.g{margin:1em 0}") +
             "<div id=gbar><nobr><b class=gb1>Web</b> <a class=gb1 href=\"/imghp?hl=en\">Images</a> "
             "<a class=gb1 href=\"/news?hl=en\">News</a></nobr></div>\n<form action=\"/search\" name=gs>"
             "<input name=q value=\"" +
             q + "\"></form>\n";
      // Empty results come from a query without matches and also from a page beyond the query's
      // total, so the same text answers both.
      if (results.empty()) {
        page += "<div id=res><p>Your search - <b>" + q + "</b> - did not match any documents.</p></div>";
        break;
      }
      page += "<div id=resultStats>About " + shown +
              " results<nobr>  (0.19 seconds)&nbsp;</nobr></div>\n"
              "<div id=ires><ol>\n";
      for (const auto& r : results) page += GoogleItem(r);
      // Ranks start at 1 and offsets at 0, so the next page's offset is firstRank + 9: rank 1
      // gives start=10, rank 11 gives start=20. The 9 goes with ten results per page.
      page += "</ol></div>\n<div id=foot><a href=\"/search?q=" + q + "&amp;start=" + Rank(firstRank + 9) +
              "\">Next</a></div>";
      break;
    case Engine::AllTheWeb:
      page = Head(q + " - AllTheWeb.com", ".result{margin-bottom:12px}") +
             "<div id=\"hdr\"><a href=\"/\"><img src=\"/i/logo.gif\" alt=\"AllTheWeb\"></a></div>\n";
      if (results.empty()) {
        page += "<div class=\"noHits\">No Web pages found that match your query.</div>";
        break;
      }
      page += "<div class=\"resultsCount\">Results <span>" + Rank(firstRank) + "</span> - <span>" + last +
              "</span> of <span class=\"ofSoMany\">" + shown + "</span></div>\n";
      for (const auto& r : results) page += AllTheWebItem(r);
      break;
    case Engine::AltaVista:
      page = Head("AltaVista - Web Results: " + q, "a.res{font-size:medium}") +
             "<table width=\"100%\"><tr><td><a href=\"/\">AltaVista</a></td></tr></table>\n";
      if (results.empty()) {
        page += "<p>AltaVista found no results for: <b>" + q + "</b></p>";
        break;
      }
      page += "<div id=\"info\">AltaVista found " + shown + " results</div>\n";
      for (const auto& r : results) page += AltaVistaItem(r);
      break;
    case Engine::MSN:
      // Two divs are still open after this. Both branches must close the heading div first and the
      // outer container at the end.
      page = Head(q + " - Bing", ".sb_meta cite{color:#388222}") +
             "<div id=\"results_container\"><div class=\"sb_ph\"><h1 class=\"sb_title\">All Results</h1>";
      if (results.empty()) {
        page += "</div><div id=\"no_results\"><h1>No results found for <strong>" + q +
                "</strong>.</h1></div></div>";
        break;
      }
      page += "<span class=\"sb_count\" id=\"count\">" + Rank(firstRank) + "-" + last + " of " + shown +
              " results</span></div>\n<div id=\"results\"><ul>\n";
      for (const auto& r : results) page += MsnItem(r);
      page += "</ul></div></div>";
      break;
    case Engine::Lycos:
      page = Head(q + " - Lycos Search", "li.result{list-style:none}") +
             "<div id=\"header\"><a href=\"/\">Lycos</a> <span>Web</span></div>\n";
      if (results.empty()) {
        page += "<p class=\"noresults\">No results were found for " + q + ".</p>";
        break;
      }
      page += "<p class=\"count\">Showing " + Rank(firstRank) + "-" + last + " of " + shown + "</p><ol>\n";
      for (const auto& r : results) page += LycosItem(r);
      page += "</ol>";
      break;
    case Engine::Yahoo:
      // The sidebar puts a list item on the page before any result, so a bare <li> does not mark a
      // result here.
      page = Head(q + " - Yahoo! Search Results", ".sm-url{color:#a0a0a0}") +
             "<div id=\"sidebar\"><ul><li><a href=\"/search?p=" + q + "\">Web</a></li></ul></div>\n";
      if (results.empty()) {
        page += "<div id=\"cquery\"><p>We did not find results for: <b>" + q + "</b>.</p></div>";
        break;
      }
      page += "<div id=\"resultCount\">" + Rank(firstRank) + " - " + last + " of " + shown +
              " results</div>\n<div id=\"web\"><ol>\n";
      for (const auto& r : results) page += YahooItem(r);
      page += "</ol></div>";
      break;
    case Engine::YahooSiteExplorer:
      page = Head("Yahoo! Site Explorer - " + q, ".btn{font-weight:bold}") +
             "<div class=\"opt-list opt-left\"><ul id=\"result-details\">";
      if (results.empty()) {
        page +=
            "</ul></div><div class=\"error\">We were unable to retrieve data for the URL you entered.</div>";
        break;
      }
      // Two figures stand side by side and only the Inlinks one is the query's total. Pages is
      // seven times as much: a total of 120 shows "Pages (840)" and "Inlinks (120)".
      page += "<li><span class=\"btn\">Pages (" + WithSeparators(total * 7) +
              ")</span></li><li><a class=\"btn\" href=\"/search?p=" + q + "&amp;bwm=i\">Inlinks (" + shown +
              ")</a></li></ul></div>\n<ol>\n";
      // Indexed because each item prints its own rank: with firstRank 11, the third item shows 13.
      for (std::size_t i = 0; i < results.size(); ++i) page += SiteExplorerItem(results[i], firstRank + i);
      page += "</ol>";
      break;
  }
  return page + std::string(Tail);
}

// The count arrives as finished text and is printed unchanged; without one the engine's "no match"
// wording is used. The link is the bare host, so "link:" is put back in front of it where the
// engine would repeat the query.
std::string LinkCountPage(Engine engine, std::string_view link, const std::optional<std::string>& count) {
  const std::string l = EscapeHtml(link);
  std::string page;
  switch (engine) {
    case Engine::Google:
      page = Head("link:" + l + " - Google Search", "") +
             "<form action=\"/search\"><input name=q value=\"link:" + l + "\"></form>\n";
      page +=
          count ? "<div id=resultStats>About " + *count + " results<nobr>  (0.11 seconds)&nbsp;</nobr></div>"
                : "<p>Your search - <b>link:" + l + "</b> - did not match any documents.</p>";
      break;
    case Engine::AllTheWeb:
      page = Head("link:" + l + " - AllTheWeb.com", "");
      // The + operators bind tighter than ?:, so each arm is a whole piece of markup. The range "1
      // - 10" is fixed text; only the figure after "of" comes from the count.
      page += count ? "<div class=\"resultsCount\">Results <span>1</span> - <span>10</span> of <span "
                      "class=\"ofSoMany\">" +
                          *count + "</span></div>"
                    : "<div class=\"noHits\">No Web pages found that match your query.</div>";
      break;
    case Engine::AltaVista:
      page = Head("AltaVista - Web Results: link:" + l, "");
      page += count ? "<div id=\"info\">AltaVista found " + *count + " results</div>"
                    : "<p>AltaVista found no results for: <b>link:" + l + "</b></p>";
      break;
    case Engine::MSN:
      page =
          Head("link:" + l + " - Bing", "") + "<div class=\"sb_ph\"><h1 class=\"sb_title\">All Results</h1>";
      page +=
          count ? "<span class=\"sb_count\" id=\"count\">1-10 of " + *count + " results</span></div>"
                : "</div><div id=\"no_results\">No results found for <strong>link:" + l + "</strong>.</div>";
      break;
    case Engine::YahooSiteExplorer:
    // Lycos and Yahoo also end here, but no row of the shape table asks them for a link count.
    default:
      page = Head("Yahoo! Site Explorer - " + l, "") +
             "<div class=\"opt-list opt-left\"><ul id=\"result-details\">";
      page += count ? "<li><a class=\"btn\" href=\"/search?p=" + l + "&amp;bwm=i\">Inlinks (" + *count +
                          ")</a></li></ul></div>"
                    : "</ul></div><div class=\"error\">We were unable to retrieve data for the URL you "
                      "entered.</div>";
      break;
  }
  return page + std::string(Tail);
}

// The two figures are independent, so a host may show both, either or neither; a missing one is
// replaced by a sentence and its section stays.
std::string SiteInfoPage(std::string_view host, const SiteFigures& figures) {
  const std::string h = EscapeHtml(host);
  std::string page = Head(h + " Site Info - Alexa", ".label{color:#888}") + "<div id=\"siteinfo\"><h1>" + h +
                     "</h1>\n<div id=\"rank\">";
  if (figures.alexaRank) {
    // One character (the line break) stands between the figure's closing tag and the label.
    page += "<div class=\"data\"><a href=\"/siteinfo/" + h +
            "#trafficstats\"><img src=\"/images/icons/globe-sm.jpg\" alt=\"Global\" "
            "style=\"margin-bottom:-2px;\"/> " +
            *figures.alexaRank + " </a>\n<div class=\"label\">Alexa Traffic Rank</div></div>";
  } else {
    page += "<div class=\"data\">No rank data for this site.</div>";
  }
  // Closes the rank section and opens the contact one; the return below closes the contact section
  // and the outer div.
  page += "</div>\n<div id=\"contact\"><h3>Contact Information</h3>";
  if (figures.ownerEmail) {
    // Escaping leaves the " [at] " form of the address as it is, since brackets are not among the
    // replaced characters.
    page += "<p>" + h + " Ltd.<br/>Email: " + EscapeHtml(*figures.ownerEmail) + "<br/>Phone: n/a</p>";
  } else {
    page += "<p>No contact information on record.</p>";
  }
  return page + "</div></div>" + std::string(Tail);
}

// The target is text from the client, and AnswerRequest passes it already percent-decoded:
// "%3Cb%3E" arrives as "<b>" and must be escaped to show as text. The 404 status is set by the
// callers, not here.
std::string NotFoundPage(std::string_view target) {
  return Head("404 Not Found", "") + "<h1>Not Found</h1>\n<p>The requested address " + EscapeHtml(target) +
         " was not found on this server.</p>" + std::string(Tail);
}

}  // namespace linkvane::sim
