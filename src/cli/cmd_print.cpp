// linkvane print
#include "cli/commands.h"

#include <cstdio>

namespace linkvane::cli {

void AddPrintCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto* sub = app.add_subcommand("print", "(not built yet)");
  sub->allow_extras();
  sub->callback([&action] {
    action = [] {
      std::fprintf(stderr, "linkvane print: not built yet\n");
      return 2;
    };
  });
}

}  // namespace linkvane::cli
