// linkvane fetch
#include "cli/commands.h"

#include <cstdio>

namespace linkvane::cli {

void AddFetchCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto* sub = app.add_subcommand("fetch", "(not built yet)");
  sub->allow_extras();
  sub->callback([&action] {
    action = [] {
      std::fprintf(stderr, "linkvane fetch: not built yet\n");
      return 2;
    };
  });
}

}  // namespace linkvane::cli
