// linkvane print FILE.lkv --pdf OUT.pdf [--title TEXT] [--sort CLICKS]: opens a results
// file, applies the column-title clicks and prints the ruled report into a PDF file,
// without a display.
#include <QGuiApplication>
#include <QPrinter>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "cli/sortclicks.h"
#include "results/printlayout.h"
#include "results/resultsfile.h"
#include "ui/printcanvas_qt.h"

namespace linkvane::cli {

namespace {

struct PrintOptions {
  std::string resultsFile;
  std::string pdfFile;
  std::string title = "Search Results";
  std::string sort;
};

int RunPrint(const PrintOptions& options) {
  const std::vector<int> clicks = ParseSortClicks(options.sort).value_or(std::vector<int>{});
  const std::string resultsPath = WithDefaultExtension(options.resultsFile, ".lkv");
  std::error_code error;
  if (!std::filesystem::is_regular_file(resultsPath, error)) {
    // An empty report from a mistyped name would look like a search that found nothing.
    std::fprintf(stderr, "No results file %s\n", resultsPath.c_str());
    return 1;
  }
  const std::string pdfPath = WithDefaultExtension(options.pdfFile, ".pdf");

  ResultTable table;
  LoadResultsFile(resultsPath, table);
  SortArrows arrows;  // the arrows as the program starts
  ApplySortClicks(clicks, arrows, table);

  // Fonts and the PDF engine need a GUI application, but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "linkvane";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromLocal8Bit(pdfPath.c_str()));
  printer.setDocName(QString::fromLocal8Bit(options.title.c_str()));
  QtPrintCanvas canvas(printer);
  const ResultTableReport report(table);
  const PrintSummary summary = PrintListView(canvas, options.title, report, true, true);
  if (!summary.printed) {
    std::fprintf(stderr, "Unable to write to %s\n", pdfPath.c_str());
    return 1;
  }
  std::fprintf(stderr, "Printed %zu row%s on %d page%s to %s\n", table.Count(), table.Count() == 1 ? "" : "s",
               summary.pages, summary.pages == 1 ? "" : "s", pdfPath.c_str());
  return 0;
}

}  // namespace

void AddPrintCommand(CLI::App& app, GlobalOptions&, Action& action) {
  auto options = std::make_shared<PrintOptions>();
  auto* sub =
      app.add_subcommand("print", "Open a saved results file and print its rows as a ruled report to PDF");
  sub->add_option("results", options->resultsFile, "Saved results file (\".lkv\" added without an extension)")
      ->required();
  sub->add_option("--pdf", options->pdfFile, "PDF file to write (\".pdf\" added without an extension)")
      ->required();
  sub->add_option("--title", options->title, "Title over the report; empty for none")->capture_default_str();
  sub->add_option("--sort", options->sort,
                  "Column-title clicks applied in order before printing: links,serank,email,alexa,linkpop")
      ->check(SortClicksCheck());
  sub->callback([&action, options] { action = [options] { return RunPrint(*options); }; });
}

}  // namespace linkvane::cli
