// Saving and opening a results file, and exporting CSV, for tables of up to 100,000 rows.
// Peak memory of the process so far is reported as the counter "peak_MB".
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "results/csv.h"
#include "results/resultsfile.h"

using namespace linkvane;

namespace {

// Each benchmark makes its table from the row number alone, so runs of one size work on equal
// data. The files go to one scratch folder, made on first use and shared by the whole process.
// Once its timed loop is over, each benchmark hands its path to a common last step, which works
// out the throughput from the size of the file on disk, so the file must still be there.
ResultTable MakeTable(std::int64_t rows) {
  ResultTable table;
  for (std::int64_t i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    const auto id = table.AppendRow("www.site-" + n + ".example.com");
    table.AppendCell(id, std::to_string(i + 1));
    table.AppendCell(id, "webmaster@site-" + n + ".example.com");
    // The last group runs from 100 to 999, so it keeps three digits: row 0 gives 1,234,100 and row
    // 899 gives 1,234,999.
    table.AppendCell(id, "1,234," + std::to_string(100 + i % 900));
    // The remainder is 0 for rows 0, 7, 14 and so on, and these get the word.
    table.AppendCell(id, i % 7 ? "12,300" : "Unavailable");
  }
  return table;
}

// A scratch folder for the whole run, removed at exit.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "linkvane-bench-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string, and
    // it holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// This is a high-water mark of the process and does not fall, so a benchmark that runs after a
// bigger one reports at least the bigger one's peak.
double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Finish(benchmark::State& state, const std::string& path) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::error_code ignored;
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path, ignored)));
  state.counters["peak_MB"] = PeakMegabytes();
}

void BM_SaveResultsFile(benchmark::State& state) {
  const ResultTable table = MakeTable(state.range(0));
  const std::string path = (Folder() / "save.lkv").string();
  for (auto _ : state) {
    // An empty return value counts as success; other text is taken as a failure.
    if (!SaveResultsFile(path, table).empty()) state.SkipWithError("save failed");
  }
  Finish(state, path);
}

void BM_OpenResultsFile(benchmark::State& state) {
  // The row count is part of the name, so each size reads its own file, such as open1000.lkv.
  const std::string path = (Folder() / ("open" + std::to_string(state.range(0)) + ".lkv")).string();
  if (!SaveResultsFile(path, MakeTable(state.range(0))).empty()) state.SkipWithError("save failed");
  for (auto _ : state) {
    // A new table each time keeps rows from piling up; making and destroying it is part of the
    // measured time.
    ResultTable table;
    LoadResultsFile(path, table);
    benchmark::DoNotOptimize(table.Count());
  }
  Finish(state, path);
}

void BM_SaveAndOpen(benchmark::State& state) {
  const ResultTable table = MakeTable(state.range(0));
  const std::string path = (Folder() / "both.lkv").string();
  for (auto _ : state) {
    // Writing and reading back are timed together, and the reported bytes count the file once per
    // round trip.
    if (!SaveResultsFile(path, table).empty()) state.SkipWithError("save failed");
    ResultTable back;
    LoadResultsFile(path, back);
    benchmark::DoNotOptimize(back.Count());
  }
  Finish(state, path);
}

void BM_ExportCsv(benchmark::State& state) {
  const ResultTable table = MakeTable(state.range(0));
  const std::string path = (Folder() / "export.csv").string();
  for (auto _ : state) {
    if (!ExportCsv(path, table).empty()) state.SkipWithError("export failed");
  }
  Finish(state, path);
}

}  // namespace

// The range gives three sizes: 1,000, 10,000 and 100,000 rows.
BENCHMARK(BM_SaveResultsFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenResultsFile)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndOpen)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
