// The simulated web's synthetic corpus: a few thousand plausible hosts, the results every
// query gives page by page, and each host's site figures. Everything is a pure function of
// the query text, the page and the host, so the same request always gets the same answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linkvane::sim {

// How a result's address is written on the page: the variety real result pages had.
enum class ResultStyle {
  BareHost,     // www.example-shop.com
  HostAndPath,  // www.example-shop.com/trail/shoes.html
  LowerScheme,  // http://www.example-shop.com/trail/
  UpperScheme,  // HTTP://www.example-shop.com/
  BoldHost,     // www.<b>example</b>-shop.com
};

struct CorpusResult {
  std::string host;
  std::string path;  // begins with "/", or empty
  ResultStyle style;
  std::string title;
  std::string snippet;
};

struct SiteFigures {
  std::optional<std::string> ownerEmail;  // written with " [at] " on the page
  std::optional<std::string> alexaRank;   // with thousands separators
};

inline constexpr std::size_t ResultsPerPage = 10;

// 64-bit FNV-1a over the text, then mixed with the salt: stable across runs and machines.
std::uint64_t HashText(std::string_view text, std::uint64_t salt = 0);

std::size_t HostCount();
std::string HostName(std::size_t index);

// How many results a query has in total on an engine (0 for a query holding "noresults").
std::uint64_t ResultTotal(std::string_view engine, std::string_view query);

// The results of page index `page` (offset / 10); empty beyond the query's total.
std::vector<CorpusResult> ResultsPage(std::string_view engine, std::string_view query, std::uint64_t page);

SiteFigures SiteFiguresFor(std::string_view host);

// The number of pages an engine knows to link to the host; nothing for some hosts, whose
// link-popularity page then carries no count.
std::optional<std::string> LinkCount(std::string_view engine, std::string_view host);

// 1234567 -> "1,234,567".
std::string WithSeparators(std::uint64_t number);

// The address as the result's text shows it (may hold tags), and as a link's href.
std::string DisplayText(const CorpusResult& result);
std::string HrefText(const CorpusResult& result);

}  // namespace linkvane::sim
