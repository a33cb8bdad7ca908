// linkvane: with a sub-command it runs headless and never constructs a QApplication;
// without one it opens the window.
#include <CLI/CLI.hpp>

#include "cli/commands.h"
#include "ui/gui.h"

int main(int argc, char** argv) {
  CLI::App app{"Linkvane: search engine results with their site figures", "linkvane"};
  app.set_version_flag("--version", "linkvane 1.0.0");
  // Lets --settings also follow the sub-command's name. Sub-commands inherit this when they are
  // created, so it has to come before the Add calls.
  app.fallthrough();
  linkvane::cli::GlobalOptions global;
  app.add_option("--settings", global.settings, "Settings file (default: $LINKVANE_SETTINGS, "
                                                 "else $XDG_CONFIG_HOME/Linkvane/settings.ini)");
  // Parsing only fills this in through the chosen sub-command's callback; the work itself runs
  // after the try block.
  linkvane::cli::Action action;
  linkvane::cli::AddFetchCommand(app, global, action);
  linkvane::cli::AddSearchCommand(app, global, action);
  linkvane::cli::AddParseCommand(app, global, action);
  linkvane::cli::AddExportCommand(app, global, action);
  linkvane::cli::AddPrintCommand(app, global, action);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as ParseError, with code 0; every other parse failure
    // becomes 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (action) return action();
  return linkvane::RunGui(argc, argv, global.settings);
}
