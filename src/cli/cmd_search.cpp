// linkvane search
#include "cli/commands.h"

#include <cstdio>

namespace linkvane::cli {

void AddSearchCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto* sub = app.add_subcommand("search", "(not built yet)");
  sub->allow_extras();
  sub->callback([&action] {
    action = [] {
      std::fprintf(stderr, "linkvane search: not built yet\n");
      return 2;
    };
  });
}

}  // namespace linkvane::cli
