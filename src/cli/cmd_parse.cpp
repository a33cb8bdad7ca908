// linkvane parse: what one profile cuts from a saved page, for checking whether an engine's
// markup still matches.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "cli/cliwindow.h"
#include "cli/commands.h"
#include "search/metrics.h"
#include "search/profiles.h"
#include "search/rankformat.h"
#include "search/scraper.h"
#include "search/settings.h"

namespace linkvane::cli {

namespace {

// Filled by CLI11 while the command line is read, so it has to live on until RunParse uses it.
struct ParseOptions {
  std::string profile;
  std::string file;
};

// Guards RunParse, which dereferences the result of FindScraperProfile without a test: a name that
// passes here and is neither "alexa" nor a link-popularity profile must be a scraper profile.
bool KnownProfile(const std::string& name) {
  return name == "alexa" || FindScraperProfile(name) || FindLinkPopularityProfile(name);
}

// Swaps each TAB, CR or LF for one space, so a cut value can't add columns or lines to the output.
// The length stays the same: "a\r\nb" becomes "a", two spaces and "b".
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

int RunParse(const ParseOptions& options) {
  std::ifstream in(options.file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "linkvane parse: cannot read %s\n", options.file.c_str());
    return 1;
  }
  std::ostringstream bytes;
  // An empty file inserts nothing and sets failbit on bytes, yet str() still gives an empty page,
  // so the profile simply runs on empty text.
  bytes << in.rdbuf();
  const std::string page = bytes.str();

  if (options.profile == "alexa") {
    const AlexaInfo info = CutAlexaInfo(page);
    std::printf("%s\t%s\n", OneLine(info.ownerEmail).c_str(), OneLine(info.alexaRank).c_str());
    return 0;
  }
  // This lookup comes before the scraper profiles, and its null result is what leads on to them.
  if (const LinkPopularityProfile* profile = FindLinkPopularityProfile(options.profile)) {
    std::printf("%s\n", OneLine(CutLinkPopularity(*profile, page)).c_str());
    return 0;
  }

  // The real result loop over this one page, with recording replaced by printing.
  const ScraperProfile& profile = *FindScraperProfile(options.profile);
  CliWindow window(std::nullopt, true);
  Settings settings;
  // Pages come from memory here, so a pause between them would only add delay.
  settings.pagePauseMs = 0;
  bool stop = false;
  std::int32_t count = 0;
  // The fetch callback ignores the address and hands back the same saved page each time. The last
  // callback prints rank before host, the reverse of its parameter order, and ignores the table
  // and the number.
  SearchContext context{window,
                        stop,
                        count,
                        settings,
                        [&page](const std::string&) { return page; },
                        EnvironmentRankFormatter(),
                        [](const std::string& host, const std::string& rank, TableId, int) {
                          std::printf("%s\t%s\n", OneLine(rank).c_str(), OneLine(host).c_str());
                        }};
  ScrapeResultPages(profile, context, "", 1, std::numeric_limits<std::int32_t>::max());
  std::fflush(stdout);
  return 0;
}

}  // namespace

void AddParseCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto options = std::make_shared<ParseOptions>();
  auto* sub = app.add_subcommand("parse", "Show what one profile cuts from a saved page");
  sub->add_option("--profile", options->profile,
                  "google-keyword ... yahoo-link, linkpop-google ... linkpop-yahoo, or alexa")
      ->required();
  sub->add_option("FILE", options->file, "The saved page")->required();
  // The callback and the action each hold a shared_ptr copy, which keeps the options alive after
  // AddParseCommand has returned.
  sub->callback([options, &action] {
    if (!KnownProfile(options->profile)) {
      throw CLI::ValidationError("--profile", "unknown profile: " + options->profile);
    }
    action = [options] { return RunParse(*options); };
  });
}

}  // namespace linkvane::cli
