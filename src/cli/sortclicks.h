// --sort CLICKS: column-title clicks given on the command line, applied to a table.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "results/table.h"

namespace linkvane::cli {

// "links,serank,email,alexa,linkpop" (any letter case) to column codes; nothing when a name
// is unknown.
std::optional<std::vector<int>> ParseSortClicks(const std::string& text);

// Checks a --sort value while the command line is read, so an unknown name is a usage error.
CLI::Validator SortClicksCheck();

// Each click exactly as a click on that column title, starting from the arrows given.
void ApplySortClicks(const std::vector<int>& clicks, SortArrows& arrows, ResultTable& table);

// Adds the extension when the file name has none, as the file dialogs do.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace linkvane::cli
