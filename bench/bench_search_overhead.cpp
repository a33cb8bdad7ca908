// Per-row overhead of a search with both pauses at 0: a 100-row Google keyword search against
// linkvane-sim on loopback (ten result pages, two figure pages per row, the cuts, the rows).
// Measured twice: the search run in this process, and the whole `linkvane search` command.
// The simulated web is found beside this program's build folder, or at $LINKVANE_SIM_BIN;
// the linkvane executable likewise, or at $LINKVANE_BIN.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "search/fetcher.h"
#include "search/rankformat.h"
#include "search/run.h"
#include "search/settings.h"

namespace linkvane {
namespace {

constexpr int Rows = 100;

class QuietWindow : public SearchWindow {
 public:
  void SetStatusText(const std::string&) override {}
  void SetEngineLabel(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  void SetCommandEnabled(Command, bool) override {}
  bool IsCommandEnabled(Command) const override { return false; }
  void ShowTable(TableId) override {}
  std::optional<SearchDialogValues> AskSearchRequest() override {
    SearchDialogValues values;
    values.keyword = "running shoes";
    values.results = std::to_string(Rows);
    return values;
  }
  ResultTable& Table(TableId) override { return table_; }

 private:
  ResultTable table_;
};

std::filesystem::path BuiltProgram(const char* variable, const char* relative) {
  if (const char* path = std::getenv(variable)) return path;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / relative;
}

pid_t Spawn(const std::vector<std::string>& argv, bool silent) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (silent) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
    }
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// linkvane-sim on free ports for the length of the benchmark program.
class SimulatedWeb {
 public:
  SimulatedWeb() {
    folder_ = std::filesystem::temp_directory_path() / ("linkvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    const auto sim = BuiltProgram("LINKVANE_SIM_BIN", "tools/sim/linkvane-sim");
    pid_ = Spawn({sim.string(), "--port", "0", "--settings-out", SettingsPath()}, true);
    for (int i = 0; i < 1000 && !std::filesystem::exists(SettingsPath()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~SimulatedWeb() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    std::filesystem::remove_all(folder_);
  }
  std::string SettingsPath() const { return (folder_ / "sim.ini").string(); }
  bool Ready() const { return std::filesystem::exists(SettingsPath()); }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

SimulatedWeb& Web() {
  static SimulatedWeb web;
  return web;
}

void BM_SearchRunPerRow(benchmark::State& state) {
  if (!Web().Ready()) return state.SkipWithError("linkvane-sim did not start");
  const Settings settings = LoadSettings(Web().SettingsPath());
  for (auto _ : state) {
    QuietWindow window;
    SearchRun run(
        window, settings, [&](const std::string& address) { return FetchPage(address, settings.network); },
        MakeRankFormatter(""));
    run.btnNewSearchClick();
    if (window.Table(TableId::Incoming).Count() != Rows) return state.SkipWithError("incomplete table");
  }
  state.counters["per_row"] =
      benchmark::Counter(Rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchRunPerRow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same search as a user runs it, process start and table printing included.
void BM_SearchCommandPerRow(benchmark::State& state) {
  if (!Web().Ready()) return state.SkipWithError("linkvane-sim did not start");
  const auto linkvane = BuiltProgram("LINKVANE_BIN", "src/app/linkvane");
  for (auto _ : state) {
    const pid_t pid =
        Spawn({linkvane.string(), "search", "--settings", Web().SettingsPath(), "--engine", "google",
               "--keywords", "running shoes", "--results", std::to_string(Rows), "--quiet"},
              true);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("linkvane search failed");
  }
  state.counters["per_row"] =
      benchmark::Counter(Rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchCommandPerRow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace linkvane

BENCHMARK_MAIN();
