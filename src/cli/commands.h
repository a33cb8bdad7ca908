// The sub-commands of the headless front end. Each Add*Command registers its sub-command on
// the application and, when it is chosen, stores the work to run in `action`.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

namespace linkvane::cli {

using Action = std::function<int()>;

struct GlobalOptions {
  std::optional<std::string> settings;  // --settings FILE
};

void AddFetchCommand(CLI::App& app, GlobalOptions& global, Action& action);
void AddSearchCommand(CLI::App& app, GlobalOptions& global, Action& action);
void AddParseCommand(CLI::App& app, GlobalOptions& global, Action& action);
void AddExportCommand(CLI::App& app, GlobalOptions& global, Action& action);
void AddPrintCommand(CLI::App& app, GlobalOptions& global, Action& action);

}  // namespace linkvane::cli
