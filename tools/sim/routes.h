// Which request shapes each simulated host answers, and the answer to one request.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace linkvane::sim {

// One simulated host per host setting, in the order the ports are given out.
enum class HostSetting {
  Google,
  AllTheWeb,
  AltaVista,
  AltaVistaLinkPopularity,
  MSN,
  Bing,
  Lycos,
  Yahoo,
  YahooSiteExplorer,
  Alexa
};

inline constexpr std::array<std::string_view, 10> HostSettingNames{
    "Google", "AllTheWeb", "AltaVista", "AltaVistaLinkPopularity", "MSN",
    "Bing",   "Lycos",     "Yahoo",     "YahooSiteExplorer",       "Alexa"};

struct Answer {
  int status = 200;
  std::string body;
};

// The answer of `host` to the request target (path and query as they came over the wire):
// a page of the matching shape, or a 404 page when no shape matches.
Answer AnswerRequest(HostSetting host, std::string_view target);

// %XX sequences turned back into their bytes; "+" and malformed escapes stay as they are.
std::string PercentDecode(std::string_view text);

}  // namespace linkvane::sim
