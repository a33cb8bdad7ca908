// The window's speed: from creating the main window to its first paint (the splash time is
// not part of it), a 100,000-row table shown in the window (time to fill, process memory) and
// a click on a column title that sorts it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "search/settings.h"
#include "ui/fonts.h"
#include "ui/lkvform.h"
#include "ui/lkvform_sort.h"

using namespace linkvane;

namespace {

// From the start of main (before the application object) to the first paint of the first
// main window: the cold start a user waits for, less the splash time.
double coldStartMs = 0;

// Resident memory of this process, from /proc.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void FillRows(ResultTable& table, int rows) {
  for (int i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    const ResultTable::RowId row = table.AppendRow("www.site-" + n + ".example.com");
    table.AppendCell(row, n);
    table.AppendCell(row, "webmaster@site-" + n + ".example.com");
    table.AppendCell(row, std::to_string((i * 7919) % 1000000));
    table.AppendCell(row, std::to_string((i * 104729) % 100000));
  }
}

std::unique_ptr<TLKVForm> NewForm() {
  Settings settings;
  settings.makerWebAddress = "https://maker.example/";
  return std::make_unique<TLKVForm>(settings, "/nonexistent");
}

void BM_MainWindowToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto form = NewForm();
    form->CentreOnScreen();
    form->show();
    form->repaint();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form.get());
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["cold_start_ms"] = coldStartMs;
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_HundredThousandRowsShown(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  double after = 0, grown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = NewForm();
    form->show();
    QCoreApplication::processEvents();
    const double before = ResidentMegabytes();
    state.ResumeTiming();
    FillRows(form->Table(TableId::Incoming), rows);
    form->repaint();
    QCoreApplication::processEvents();
    state.PauseTiming();
    after = ResidentMegabytes();
    grown = std::max(grown, after - before);  // freed pages are kept for reuse after the first round
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["process_MB"] = after;
  state.counters["table_MB"] = grown;
}
BENCHMARK(BM_HundredThousandRowsShown)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each iteration is one click on a title (Alexa Rank, then Link Popularity, by turns), the
// sort and the repaint of the table.
void BM_SortClickOnHundredThousandRows(benchmark::State& state) {
  auto form = NewForm();
  form->show();
  FillRows(form->Table(TableId::Incoming), static_cast<int>(state.range(0)));
  QCoreApplication::processEvents();
  bool alexa = true;
  for (auto _ : state) {
    if (alexa) {
      form->Image4Click();
    } else {
      form->Image5Click();
    }
    alexa = !alexa;
    form->repaint();
    QCoreApplication::processEvents();
  }
  state.counters["process_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_SortClickOnHundredThousandRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterApplicationFonts();
  QApplication::setFont(ProgramFont(11));
  {
    auto form = NewForm();
    form->CentreOnScreen();
    form->show();
    form->repaint();
    QCoreApplication::processEvents();
    coldStartMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
