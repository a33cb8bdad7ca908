// The markup of the simulated web: result pages in each engine's own shape, link-popularity
// pages, the site-information page and the 404 page. Written here from the engines' page
// shapes, apart from the program's marker tables, so the simulated web checks the scrapers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corpus.h"

namespace linkvane::sim {

enum class Engine { Google, AllTheWeb, AltaVista, MSN, Lycos, Yahoo, YahooSiteExplorer };

// The engine's name as the corpus keys its answers.
std::string_view EngineKey(Engine engine);

// A result page of `query` holding `results`, ranked from firstRank (1 for the first page);
// total is the figure the page's header shows. No results gives the engine's "no match" page.
std::string ResultsPageMarkup(Engine engine, std::string_view query, const std::vector<CorpusResult>& results,
                              std::uint64_t firstRank, std::uint64_t total);

// The page a "link:" query for `link` gives on the engine, with its count in the engine's
// words, or without any count. MSN stands for the Bing host here.
std::string LinkCountPage(Engine engine, std::string_view link, const std::optional<std::string>& count);

std::string SiteInfoPage(std::string_view host, const SiteFigures& figures);

std::string NotFoundPage(std::string_view target);

// &, <, > and " as entities: outside text never adds markup (or markers) to a page.
std::string EscapeHtml(std::string_view text);

}  // namespace linkvane::sim
