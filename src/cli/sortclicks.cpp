/*
 * Turns a comma-separated list of column names into codes and replays them as clicks on a table.
 * The same parser serves the command-line check and the later run, so a checked text parses again
 * without failing. Clicks are applied in the order given, each building on the arrows and row
 * order left by the last.
 */
#include "cli/sortclicks.h"

#include <algorithm>
#include <filesystem>

namespace linkvane::cli {

std::optional<std::vector<int>> ParseSortClicks(const std::string& text) {
  std::vector<int> clicks;
  std::size_t start = 0;
  // The "<=" lets an empty last name through to be refused, so "" and "links," both give nothing.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "links")
      clicks.push_back(-1);
    else if (name == "serank")
      clicks.push_back(0);
    else if (name == "email")
      clicks.push_back(1);
    else if (name == "alexa")
      clicks.push_back(2);
    else if (name == "linkpop")
      clicks.push_back(3);
    else
      return std::nullopt;
    start = end + 1;
  }
  return clicks;
}

CLI::Validator SortClicksCheck() {
  return CLI::Validator(
      [](std::string& text) {
        // CLI11 takes an empty string as acceptance.
        return ParseSortClicks(text)
                   ? std::string()
                   : "unknown column in \"" + text + "\" (use links, serank, email, alexa, linkpop)";
      },
      "CLICKS");
}

void ApplySortClicks(const std::vector<int>& clicks, SortArrows& arrows, ResultTable& table) {
  for (const int column : clicks) ClickColumn(arrows, table, column);
}

// Only the last path component counts: "a.b/out" gains the extension, "run.1" doesn't.
std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).has_extension() ? path : path + extension;
}

}  // namespace linkvane::cli
