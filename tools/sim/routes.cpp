// The request shapes of the simulated web, one table row each, and the dispatch to the pages.
// A shape is written as the address it answers: "{text}" is any search text, "{offset}" the
// page offset in decimal digits and "{link}" a site's host (the same one wherever it repeats).
// Parameters are matched in the order written, so a reordered or missing key is a 404.
#include "routes.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "corpus.h"
#include "pages.h"

namespace linkvane::sim {

namespace {

enum class Kind { Results, LinkCount, SiteInfo };

struct Shape {
  HostSetting host;
  std::string_view address;
  Kind kind;
  Engine engine;
};

constexpr Shape Shapes[] = {
    {HostSetting::Google, "/search?hl=en&lr=&q={text}&start={offset}&sa=N", Kind::Results, Engine::Google},
    {HostSetting::Google, "/search?q=link:{link}", Kind::LinkCount, Engine::Google},
    {HostSetting::AllTheWeb,
     "/search?t=all&q={text}&c=web&o={offset}&h=50&s=title&l=any&av=1&no=off&sd=0&tip=0&cs=iso-8859-1",
     Kind::Results, Engine::AllTheWeb},
    {HostSetting::AllTheWeb, "/search?cat=web&_sb_lang=any&q=link:{link}+-domain:{link}", Kind::LinkCount,
     Engine::AllTheWeb},
    {HostSetting::AltaVista, "/web/results?itag=ody&q={text}&kgs=1&kls=0&stq={offset}", Kind::Results,
     Engine::AltaVista},
    {HostSetting::AltaVistaLinkPopularity, "/web/results?q=link:{link}&kgs=0&kls=1", Kind::LinkCount,
     Engine::AltaVista},
    {HostSetting::MSN, "/results.aspx?q={text}&count=10&first={offset}&FORM=PPRE", Kind::Results,
     Engine::MSN},
    {HostSetting::Bing, "/search?FORM=QBRE&q=link:{link}", Kind::LinkCount, Engine::MSN},
    {HostSetting::Lycos, "/?tab=web&query={text}&start={offset}", Kind::Results, Engine::Lycos},
    {HostSetting::Yahoo, "/search?p={text}&pstart=1&toggle=1&b={offset}&cop=mss&ei=UTF-8&fr=yfp-t-701",
     Kind::Results, Engine::Yahoo},
    {HostSetting::YahooSiteExplorer, "/search?p={text}&fr=sfp&bwm=i&b={offset}", Kind::Results,
     Engine::YahooSiteExplorer},
    {HostSetting::YahooSiteExplorer, "/search?ei=UTF-8&p={link}&bwm=i&bwmf=u&searchbwm=Explore+URL",
     Kind::LinkCount, Engine::YahooSiteExplorer},
    {HostSetting::Alexa, "/siteinfo/{link}", Kind::SiteInfo, Engine::Google},
};

// One piece of a shape's address: literal text or a placeholder.
struct Piece {
  enum Type { Literal, Text, Offset, Link } type;
  std::string_view literal;
};

std::vector<Piece> Pieces(std::string_view address) {
  static constexpr std::pair<std::string_view, Piece::Type> Placeholders[] = {
      {"{text}", Piece::Text}, {"{offset}", Piece::Offset}, {"{link}", Piece::Link}};
  std::vector<Piece> pieces;
  while (!address.empty()) {
    std::size_t next = address.size();
    for (const auto& [name, type] : Placeholders) next = std::min(next, address.find(name));
    if (next > 0) {
      pieces.push_back({Piece::Literal, address.substr(0, next)});
      address.remove_prefix(next);
      continue;
    }
    for (const auto& [name, type] : Placeholders) {
      if (address.substr(0, name.size()) == name) {
        pieces.push_back({type, {}});
        address.remove_prefix(name.size());
      }
    }
  }
  return pieces;
}

struct Captures {
  std::string_view text, offset, link;
};

// Plain backtracking over at most a handful of pieces; no regular expression, so a very long
// request line costs time in proportion, never stack depth.
bool Match(const std::vector<Piece>& pieces, std::size_t index, std::string_view input, std::size_t at,
           Captures& captures) {
  if (index == pieces.size()) return at == input.size();
  const Piece& piece = pieces[index];
  const std::string_view rest = input.substr(at);
  switch (piece.type) {
    case Piece::Literal:
      return rest.substr(0, piece.literal.size()) == piece.literal &&
             Match(pieces, index + 1, input, at + piece.literal.size(), captures);
    case Piece::Offset: {
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      captures.offset = rest.substr(0, digits);
      return digits > 0 && Match(pieces, index + 1, input, at + digits, captures);
    }
    case Piece::Text:
      for (std::size_t length = rest.size() + 1; length-- > 0;) {
        captures.text = rest.substr(0, length);
        if (Match(pieces, index + 1, input, at + length, captures)) return true;
      }
      return false;
    case Piece::Link:
      if (!captures.link.empty()) {  // a repeated link must be the same host
        return rest.substr(0, captures.link.size()) == captures.link &&
               Match(pieces, index + 1, input, at + captures.link.size(), captures);
      }
      for (std::size_t length = 1; length <= rest.size(); ++length) {
        captures.link = rest.substr(0, length);
        if (Match(pieces, index + 1, input, at + length, captures)) return true;
      }
      captures.link = {};
      return false;
  }
  return false;
}

const std::vector<std::vector<Piece>>& ShapePieces() {
  static const std::vector<std::vector<Piece>> pieces = [] {
    std::vector<std::vector<Piece>> all;
    for (const Shape& shape : Shapes) all.push_back(Pieces(shape.address));
    return all;
  }();
  return pieces;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An offset too long for 64 bits is simply far beyond every query's results.
std::uint64_t PageOfOffset(const std::string& digits) {
  std::uint64_t offset = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
  if (error != std::errc() || end != digits.data() + digits.size()) return UINT64_MAX / ResultsPerPage;
  return offset / ResultsPerPage;
}

Answer Dispatch(const Shape& shape, const Captures& captures) {
  switch (shape.kind) {
    case Kind::Results: {
      const std::string query(captures.text);
      const std::uint64_t page = PageOfOffset(std::string(captures.offset));
      const auto results = ResultsPage(EngineKey(shape.engine), query, page);
      return {200, ResultsPageMarkup(shape.engine, query, results, page * ResultsPerPage + 1,
                                     ResultTotal(EngineKey(shape.engine), query))};
    }
    case Kind::LinkCount: {
      // The MSN reader asks the Bing host: its counts are Bing's own.
      const std::string_view counter = shape.host == HostSetting::Bing ? "bing" : EngineKey(shape.engine);
      return {200, LinkCountPage(shape.engine, captures.link, LinkCount(counter, captures.link))};
    }
    case Kind::SiteInfo:
      return {200, SiteInfoPage(captures.link, SiteFiguresFor(captures.link))};
  }
  return {404, NotFoundPage("")};
}

}  // namespace

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

Answer AnswerRequest(HostSetting host, std::string_view target) {
  const std::string decoded = PercentDecode(target);
  const auto& pieces = ShapePieces();
  for (std::size_t i = 0; i < std::size(Shapes); ++i) {
    if (Shapes[i].host != host) continue;
    Captures captures;
    if (Match(pieces[i], 0, decoded, 0, captures)) return Dispatch(Shapes[i], captures);
  }
  return {404, NotFoundPage(decoded)};
}

}  // namespace linkvane::sim
