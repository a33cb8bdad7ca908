// linkvane parse
#include "cli/commands.h"

#include <cstdio>

namespace linkvane::cli {

void AddParseCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto* sub = app.add_subcommand("parse", "(not built yet)");
  sub->allow_extras();
  sub->callback([&action] {
    action = [] {
      std::fprintf(stderr, "linkvane parse: not built yet\n");
      return 2;
    };
  });
}

}  // namespace linkvane::cli
