// Printing a result table as the ruled report into a PDF file, from 1,000 to 10,000 rows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <string>

#include "results/printlayout.h"
#include "results/table.h"
#include "ui/printcanvas_qt.h"

namespace {

// A made-up table is built once per size, outside the timed loop, and each iteration prints the
// whole of it through a new printer into the same temporary PDF. The page count comes from the
// last print. The file size is read after the loop and before the file is removed, so those two
// steps must keep their order.
linkvane::ResultTable MakeTable(int rows) {
  linkvane::ResultTable table;
  for (int i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i + 1);
    const auto row = table.AppendRow("www.site-" + n + ".example.com");
    table.AppendCell(row, n);
    table.AppendCell(row, "owner" + n + "@site-" + n + ".example.com");
    table.AppendCell(row, std::to_string((i * 7919) % 2000000));
    // Rows 0, 5, 10 and so on get the word. At 10,000 rows the largest product, 9999 * 104729 =
    // 1,047,185,271, still fits an int; much larger tables would need a wider type.
    table.AppendCell(row, i % 5 == 0 ? "Unavailable" : std::to_string((i * 104729) % 90000));
  }
  return table;
}

void BM_PrintToPdf(benchmark::State& state) {
  const linkvane::ResultTable table = MakeTable(static_cast<int>(state.range(0)));
  const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "linkvane-bench-print.pdf";
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    linkvane::QtPrintCanvas canvas(printer);
    const linkvane::PrintSummary summary =
        linkvane::PrintListView(canvas, "Search Results", linkvane::ResultTableReport(table), true, true);
    if (!summary.printed) state.SkipWithError("the PDF could not be written");
    pages = summary.pages;
  }
  state.counters["pages"] = pages;
  state.counters["PDF bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  // The row count is the N against which the linear fit requested at registration is made.
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_PrintToPdf)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  // Lets the program run without a display, unless the caller has chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown only the program name, so the benchmark options stay in argc and argv for
  // Initialize.
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
