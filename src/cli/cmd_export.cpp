// linkvane export FILE.lkv FILE.csv [--sort CLICKS]: opens a results file into a table,
// applies the column-title clicks and writes the table as CSV.
#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "cli/sortclicks.h"
#include "results/csv.h"
#include "results/resultsfile.h"

namespace linkvane::cli {

namespace {

struct ExportOptions {
  std::string resultsFile;
  std::string csvFile;
  std::string sort;
};

int RunExport(const ExportOptions& options) {
  // An unparsable click list counts as no clicks here, because bad --sort text is already turned
  // away by the option's check during parsing.
  const std::vector<int> clicks = ParseSortClicks(options.sort).value_or(std::vector<int>{});
  ResultTable table;
  LoadResultsFile(WithDefaultExtension(options.resultsFile, ".lkv"), table);
  SortArrows arrows;  // the arrows as the program starts
  // The clicks reorder the table in memory, so they have to come before ExportCsv; the results
  // file itself is not written.
  ApplySortClicks(clicks, arrows, table);
  const std::string error = ExportCsv(WithDefaultExtension(options.csvFile, ".csv"), table);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("Export to CSV file has been completed!\n");
  return 0;
}

}  // namespace

void AddExportCommand(CLI::App& app, GlobalOptions&, Action& action) {
  // Parsing writes into these options after this function has returned, so the callback and the
  // stored action share ownership of them.
  auto options = std::make_shared<ExportOptions>();
  auto* sub = app.add_subcommand("export", "Open a saved results file and export its rows as CSV");
  sub->add_option("results", options->resultsFile, "Saved results file (\".lkv\" added without an extension)")
      ->required();
  sub->add_option("csv", options->csvFile, "CSV file to write (\".csv\" added without an extension)")
      ->required();
  sub->add_option("--sort", options->sort,
                  "Column-title clicks applied in order before the export: links,serank,email,alexa,linkpop")
      ->check(SortClicksCheck());
  // The callback only stores the work, and main runs it once parsing has succeeded. action is
  // captured by reference and must outlive the parse.
  sub->callback([&action, options] { action = [options] { return RunExport(*options); }; });
}

}  // namespace linkvane::cli
