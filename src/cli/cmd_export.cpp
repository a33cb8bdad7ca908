// linkvane export
#include "cli/commands.h"

#include <cstdio>

namespace linkvane::cli {

void AddExportCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto* sub = app.add_subcommand("export", "(not built yet)");
  sub->allow_extras();
  sub->callback([&action] {
    action = [] {
      std::fprintf(stderr, "linkvane export: not built yet\n");
      return 2;
    };
  });
}

}  // namespace linkvane::cli
