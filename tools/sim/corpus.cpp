// The synthetic corpus: host names from word lists, results and figures from hashes.
#include "corpus.h"

#include <array>
#include <cctype>

namespace linkvane::sim {

namespace {

// Hosts are found by position in this list and in Kinds, so reordering or changing a word changes
// the corpus for the same queries.
constexpr std::array<std::string_view, 48> Topics{
    "running", "trail",   "garden", "coffee",   "travel", "bike",   "camera",  "guitar",  "yoga",  "fishing",
    "outdoor", "kitchen", "pet",    "book",     "music",  "photo",  "surf",    "ski",     "golf",  "tennis",
    "health",  "fitness", "baby",   "wine",     "tea",    "craft",  "wood",    "auto",    "home",  "city",
    "green",   "blue",    "sun",    "mountain", "river",  "ocean",  "urban",   "vintage", "retro", "smart",
    "quick",   "happy",   "daily",  "local",    "global", "family", "classic", "modern"};

constexpr std::array<std::string_view, 32> Kinds{
    "world", "shop",  "store",  "zone",  "hub",    "depot",  "center",  "planet", "guide", "market", "works",
    "land",  "place", "review", "news",  "online", "direct", "express", "outlet", "club",  "corner", "source",
    "spot",  "base",  "lab",    "point", "nation", "street", "gear",    "supply", "house", "mart"};

constexpr std::array<std::string_view, 5> OwnerNames{"webmaster", "info", "contact", "sales", "admin"};

// Must equal the number of address forms in the switch of HostName.
constexpr std::size_t Patterns = 3;

// splitmix64's finaliser: spreads a counter over all 64 bits.
std::uint64_t Mix(std::uint64_t x) {
  // Without this addition an input of 0 would stay 0 through all the steps below. The arithmetic
  // is unsigned, so it wraps by design.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// 10 to the 19th is the largest power that fits in 64 bits; the callers here ask for at most the
// 9th.
std::uint64_t PowerOfTen(unsigned exponent) {
  std::uint64_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

std::string Capitalised(std::string_view word) {
  std::string text(word);
  // The cast matters because toupper is undefined for a negative char.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string QueryKey(std::string_view engine, std::string_view query) {
  std::string key(engine);
  // The line break keeps the parts apart, so that "ab" with "c" and "a" with "bc" give different
  // keys.
  key += '\n';
  key += query;
  return key;
}

}  // namespace

// An FNV-1a pass over the bytes, then mixed with the salt. The same text and salt give the same
// figure on each run, while another salt gives an unrelated one, so one text can feed several
// independent choices.
std::uint64_t HashText(std::string_view text, std::uint64_t salt) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return Mix(hash ^ Mix(salt));
}

std::size_t HostCount() {
  return Topics.size() * Kinds.size() * Patterns;
}

std::string HostName(std::size_t index) {
  // Wraps at 48 * 32 * 3 = 4608 names. The index then splits into topic, kind and form: 1585
  // leaves topic 1 (trail), 1585 / 48 = 33 leaves kind 1 (shop), and 1585 / 1536 gives form 1, so
  // the name is "trail-shop.net".
  index %= HostCount();
  const std::string topic(Topics[index % Topics.size()]);
  const std::string kind(Kinds[(index / Topics.size()) % Kinds.size()]);
  switch (index / (Topics.size() * Kinds.size())) {
    case 0:
      return "www." + topic + kind + ".com";
    case 1:
      return topic + "-" + kind + ".net";
    default:
      return "www." + topic + "-" + kind + ".co.uk";
  }
}

std::uint64_t ResultTotal(std::string_view engine, std::string_view query) {
  if (query.find("noresults") != std::string_view::npos) return 0;
  // Between 120 and 999 results, fixed by engine and query, so each page of one search agrees on
  // the total.
  return 120 + HashText(QueryKey(engine, query), 0x7074) % 880;
}

std::vector<CorpusResult> ResultsPage(std::string_view engine, std::string_view query, std::uint64_t page) {
  const std::uint64_t total = ResultTotal(engine, query);
  if (page > total / ResultsPerPage) return {};  // before the product below can wrap
  const std::uint64_t first = page * ResultsPerPage;
  // Catches the page just past the end when the total is an exact multiple: with ten results a
  // page and 120 in all, page 12 passes the test above but starts at 120.
  if (first >= total) return {};
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(ResultsPerPage, total - first));

  const std::string key = QueryKey(engine, query);
  const std::uint64_t pageSeed = HashText(key, page);
  std::vector<CorpusResult> results;
  results.reserve(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    // The salt holds the result's position in the whole search, not in the page. The 0x10000 keeps
    // it clear of the page numbers that salt pageSeed, which stay below 1000.
    const std::uint64_t h = HashText(key, 0x10000 + first + slot);
    CorpusResult result;
    result.host = HostName(static_cast<std::size_t>(h % HostCount()));
    // Every page shows every way of writing an address, in an order that differs by page.
    result.style = static_cast<ResultStyle>((pageSeed + slot) % 5);
    // Section, item, ending and tip are taken from different bits of one hash, so that they vary
    // separately from each other.
    const std::string_view section = Kinds[(h >> 20) % Kinds.size()];
    const std::string_view item = Topics[(h >> 28) % Topics.size()];
    // A bare host keeps an empty path, which HrefText later turns into "/".
    if (result.style != ResultStyle::BareHost) {
      result.path = "/" + std::string(section) + "/" + std::string(item) + ((h >> 36) % 2 ? ".html" : "/");
    }
    result.title = Capitalised(item) + " " + Capitalised(section);
    result.snippet = "Everything about " + std::string(item) + " from the " + std::string(section) +
                     " people. Updated daily, with reviews and " +
                     std::string(Topics[(h >> 44) % Topics.size()]) + " tips.";
    results.push_back(std::move(result));
  }
  // Every page lists one host twice in a row, as engines did for sites with two good pages.
  if (count >= 2) {
    // Lies between 1 and count - 1, so there is always a result before it to copy from; with ten
    // results a remainder of 8 gives 9. The check above also keeps the divisor from being zero.
    const std::size_t twin = 1 + static_cast<std::size_t>((pageSeed >> 8) % (count - 1));
    results[twin].host = results[twin - 1].host;
  }
  return results;
}

SiteFigures SiteFiguresFor(std::string_view host) {
  const std::uint64_t h = HashText(host, 0xA1E7A);
  SiteFigures figures;
  // About one host in five has no owner address and, below, about one in fifteen has no Alexa
  // rank; the fields are then left as they were created.
  if (h % 5 != 0) {
    std::string_view domain = host;
    if (domain.substr(0, 4) == "www.") domain.remove_prefix(4);
    figures.ownerEmail =
        std::string(OwnerNames[(h >> 3) % OwnerNames.size()]) + " [at] " + std::string(domain);
  }
  if ((h >> 7) % 15 != 0) {
    // First picks a size from 10^2 to 10^7, then a rank within it, so small ranks occur far more
    // often than one even draw up to ten million would give.
    figures.alexaRank = WithSeparators(1 + (h >> 11) % PowerOfTen(2 + static_cast<unsigned>((h >> 40) % 6)));
  }
  return figures;
}

std::optional<std::string> LinkCount(std::string_view engine, std::string_view host) {
  // The engine's hash serves as the salt, so one host gets a separate figure for each engine.
  const std::uint64_t h = HashText(host, HashText(engine));
  // About one host in eight has no figure. This is not a count of zero: the counts below start at
  // 1.
  if (h % 8 == 0) return std::nullopt;
  // Up to 999,999,999: every count stays a valid figure.
  return WithSeparators(1 + (h >> 5) % PowerOfTen(1 + static_cast<unsigned>((h >> 50) % 9)));
}

std::string WithSeparators(std::uint64_t number) {
  std::string digits = std::to_string(number);
  // Works from the right, so an inserted comma never shifts a place still to come: 1234567 gets
  // one at 4, then at 1, giving 1,234,567. Three digits or fewer stay as they are.
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

std::string DisplayText(const CorpusResult& result) {
  switch (result.style) {
    case ResultStyle::BareHost:
      return result.host;
    case ResultStyle::HostAndPath:
      return result.host + result.path;
    case ResultStyle::LowerScheme:
      return "http://" + result.host + result.path;
    case ResultStyle::UpperScheme:
      return "HTTP://" + result.host + result.path;
    case ResultStyle::BoldHost: {
      const std::size_t dot = result.host.find('.');
      if (result.host.substr(0, 4) == "www.") return "www.<b>" + result.host.substr(4) + "</b>" + result.path;
      return "<b>" + result.host.substr(0, dot) + "</b>" + result.host.substr(dot) + result.path;
    }
  }
  // Reached only for a value outside the named styles.
  return result.host;
}

std::string HrefText(const CorpusResult& result) {
  // A link needs a path even where the displayed text is the bare host. The bold style adds no
  // tags here, and the upper-case scheme is kept.
  const std::string path = result.path.empty() ? "/" : result.path;
  return (result.style == ResultStyle::UpperScheme ? "HTTP://" : "http://") + result.host + path;
}

}  // namespace linkvane::sim
