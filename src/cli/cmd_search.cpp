// linkvane search: the search run without a window. The status lines go to stderr, the
// table of the search's mode to stdout, one TAB-separated row per line.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cliwindow.h"
#include "cli/commands.h"
#include "cli/sortclicks.h"
#include "results/csv.h"
#include "results/resultsfile.h"
#include "search/fetcher.h"
#include "search/rankformat.h"
#include "search/run.h"
#include "search/settings.h"

namespace linkvane::cli {

namespace {

// The optional members tell an absent option from an empty one: --link "" still selects link mode.
// The results and limit values stay text because they are passed on as if typed into the dialog.
struct SearchOptions {
  std::string engine;
  std::optional<std::string> keywords;
  std::optional<std::string> link;
  std::string results = "10";
  std::string limit = "10";
  std::optional<std::string> sort;
  std::optional<std::string> lkv;
  std::optional<std::string> csv;
  bool quiet = false;
};

// "google" ... "yahoo" in any letter case, or the index 0..5.
std::optional<int> ParseEngine(std::string name) {
  // The position in this list is the engine index. RunSearch compares it with SearchEngine and
  // indexes EngineLabels with it, so the three orders must agree.
  static constexpr const char* Names[] = {"google", "alltheweb", "altavista", "msn", "lycos", "yahoo"};
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int i = 0; i < 6; ++i) {
    // The whole text must match, so "Yahoo" and "5" both give 5, while "05" and "6" give nothing.
    if (name == Names[i] || name == std::to_string(i)) return i;
  }
  return std::nullopt;
}

// One cell on one line of output: TAB, CR and LF would break the line's shape.
std::string OutputField(const std::string& text) {
  std::string field = text;
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return field;
}

// Collects all rows in one string and writes it at once. Empty cells keep their TAB, so each line
// has the link plus CellCount fields, and an empty table prints nothing.
void PrintTable(const ResultTable& table) {
  std::string out;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    out += OutputField(row.link);
    for (std::size_t cell = 0; cell < CellCount; ++cell) out += '\t' + OutputField(row.Cell(cell));
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

// Runs one search from start to exit code: 0 when done, 1 when an output file failed, 2 for a link
// search on Lycos and 130 when the run was stopped. The rows are printed before any file is
// written, so a failed save doesn't lose them.
int RunSearch(const SearchOptions& options, const GlobalOptions& global) {
  // Dereferenced without a test because the sub-command's callback has already refused names that
  // ParseEngine can't read.
  const int engine = *ParseEngine(options.engine);
  const bool linkMode = options.link.has_value();
  if (linkMode && engine == static_cast<int>(SearchEngine::Lycos)) {
    std::fprintf(stderr, "Lycos does not offer this feature!\n");
    return 2;
  }
  // SortClicksCheck has already accepted this text with the same parser, so the result holds a
  // value.
  const std::vector<int> clicks = options.sort ? *ParseSortClicks(*options.sort) : std::vector<int>{};

  std::vector<std::string> warnings;
  const std::string settingsPath = ResolveSettingsPath(global.settings);
  Settings settings = LoadSettings(settingsPath, &warnings);
  for (const auto& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());

  SearchDialogValues values;
  values.engineIndex = engine;
  values.linkChecked = linkMode;
  values.results = options.results;
  values.limit = options.limit;
  values.link = options.link.value_or("");
  values.keyword = options.keywords.value_or("");

  CliWindow window(values, options.quiet);
  window.AnnounceEngineLabel(std::string(EngineLabels[static_cast<std::size_t>(engine)]));
  // Copied before settings is moved into the run below; the fetch callback then owns its own
  // network options and doesn't depend on the moved-from object.
  const FetchOptions network = settings.network;
  SearchRun run(
      window, std::move(settings),
      [network](const std::string& address) { return FetchPage(address, network); },
      EnvironmentRankFormatter());
  // The stop handler is set before the interrupt handler is installed, and both come before the
  // search starts, so a stop request finds its target from the first page on. The handler holds a
  // reference to run.
  window.SetStopHandler([&run] { run.btnStopClick(); });
  CliWindow::InstallInterruptHandler();
  run.btnNewSearchClick();

  // A link search fills the Outgoing table and a keyword search the Incoming one, so this choice
  // must follow the same flag as linkChecked above.
  ResultTable& table = window.Table(linkMode ? TableId::Outgoing : TableId::Incoming);
  SortArrows arrows;
  // Sorting changes the table itself, and it happens before any output, so stdout, the results
  // file and the CSV share one row order.
  ApplySortClicks(clicks, arrows, table);
  PrintTable(table);

  bool fileFailed = false;
  if (options.lkv) {
    const std::string error = SaveResultsFile(WithDefaultExtension(*options.lkv, ".lkv"), table);
    std::fprintf(stderr, "%s\n", error.empty() ? "Results were saved successfully!" : error.c_str());
    // A failure is only remembered here, so the CSV export is still tried after a failed save.
    fileFailed = fileFailed || !error.empty();
  }
  if (options.csv) {
    const std::string error = ExportCsv(WithDefaultExtension(*options.csv, ".csv"), table);
    std::fprintf(stderr, "%s\n", error.empty() ? "Export to CSV file has been completed!" : error.c_str());
    fileFailed = fileFailed || !error.empty();
  }
  if (fileFailed) return 1;
  // 130 is the shell's usual code for an interrupted program, 128 plus signal number 2. A failed
  // file takes precedence over it, and a stopped run has still printed and saved the rows it had.
  return run.StopRequested ? 130 : 0;
}

}  // namespace

void AddSearchCommand(CLI::App& app, GlobalOptions& global, Action& action) {
  auto options = std::make_shared<SearchOptions>();
  auto* sub = app.add_subcommand("search", "Run one search headless and print the result table");
  sub->add_option("--engine", options->engine, "google, alltheweb, altavista, msn, lycos, yahoo or 0 to 5")
      ->required();
  auto* keywords = sub->add_option("--keywords", options->keywords, "Keyword search for TEXT");
  auto* link = sub->add_option("--link", options->link, "Link search for TEXT");
  // Refuses both options together; the callback below refuses neither being given.
  keywords->excludes(link);
  sub->add_option("--results", options->results, "Wanted results, as typed in the dialog (default 10)");
  sub->add_option("--limit", options->limit, "Page limit, as typed in the dialog (default 10)");
  sub->add_option("--sort", options->sort, "Column clicks after the run: links,serank,email,alexa,linkpop")
      ->check(SortClicksCheck());
  sub->add_option("--lkv", options->lkv, "Save the table as a results file");
  sub->add_option("--csv", options->csv, "Export the table as CSV");
  sub->add_flag("--quiet", options->quiet, "No status lines on stderr");
  // The action keeps options alive through the shared_ptr but holds global by reference, so the
  // caller's GlobalOptions must outlive the action.
  sub->callback([options, &global, &action] {
    if (!options->keywords && !options->link) throw CLI::RequiredError("--keywords or --link");
    if (!ParseEngine(options->engine))
      throw CLI::ValidationError("--engine", "unknown engine: " + options->engine);
    action = [options, &global] { return RunSearch(*options, global); };
  });
}

}  // namespace linkvane::cli
