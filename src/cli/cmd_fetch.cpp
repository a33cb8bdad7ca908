// linkvane fetch ADDRESS: one page exactly as the program would receive it, for a user who
// wants to see what an engine answers today when its markup changes.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "search/fetcher.h"
#include "search/settings.h"

namespace linkvane::cli {

namespace {

int RunFetch(const std::string& address, const GlobalOptions& global) {
  std::vector<std::string> warnings;
  const Settings settings = LoadSettings(ResolveSettingsPath(global.settings), &warnings);
  for (const auto& w : warnings) std::fprintf(stderr, "%s\n", w.c_str());

  const FetchResult result = FetchPageDetailed(address, settings.network);
  // Binary-safe: zero bytes and bytes above 127 go out as they came.
  for (std::size_t done = 0; done < result.body.size();) {
    const ssize_t n = write(STDOUT_FILENO, result.body.data() + done, result.body.size() - done);
    if (n <= 0) return 1;
    done += static_cast<std::size_t>(n);
  }
  if (result.body.empty()) {
    std::fprintf(stderr, "linkvane fetch: %s: %s\n", address.c_str(),
                 result.error.empty() ? "the page is empty" : result.error.c_str());
    return 1;
  }
  if (!result.error.empty())
    std::fprintf(stderr, "linkvane fetch: %s: %s\n", address.c_str(), result.error.c_str());
  return 0;
}

}  // namespace

void AddFetchCommand(CLI::App& app, GlobalOptions& global, Action& action) {
  auto address = std::make_shared<std::string>();
  auto* sub = app.add_subcommand("fetch", "Fetch one page and write its bytes to stdout unchanged");
  sub->add_option("address", *address, "Complete address, e.g. http://127.0.0.1:8080/search?q=x")->required();
  sub->callback(
      [&action, &global, address] { action = [&global, address] { return RunFetch(*address, global); }; });
}

}  // namespace linkvane::cli
