// The markup functions over hard inputs of 1 MB and 10 MB: many tags, many matches and many
// near-matches. Linear growth shows as the same bytes per second at both sizes.
#include <benchmark/benchmark.h>

#include <string>

#include "search/markup.h"

using namespace linkvane;

namespace {

const std::string& Page(std::size_t bytes) {
  static std::string pages[2];
  std::string& page = pages[bytes > (1u << 20) ? 1 : 0];
  if (page.empty()) {
    // Near-matches of the marker, real matches, tags, "http://" in mixed case and digits.
    const std::string unit =
        "<span class=f><cit <span class=f><cite>HTTP://www.Host.com/p</cite><b>x</b>"
        "<span class=f<cite> hTtP:/ http://a.b 1,234 <i>";
    while (page.size() < bytes) page += unit;
    page.resize(bytes);
  }
  return page;
}

template <typename F>
void Run(benchmark::State& state, F f) {
  const std::string& page = Page(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(f(page));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

// Texts that are hard in one particular way, built once per size.
template <typename Make, typename F>
void RunOn(benchmark::State& state, Make make, F f) {
  const std::string text = make(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) benchmark::DoNotOptimize(f(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

std::string Repeat(std::string_view unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + unit.size());
  while (text.size() < bytes) text += unit;
  text.resize(bytes);
  return text;
}

// A long run of near-misses of a long pattern: what makes a naive search re-read the text.
const std::string NearMissPattern = std::string(64, 'a') + "b";
std::string NearMisses(std::size_t bytes) {
  return Repeat("a", bytes);
}
// The same for a search that ignores case.
std::string NearMissesMixedCase(std::size_t bytes) {
  return Repeat("aAaA", bytes);
}
// Tags inside tags and empty tags: a "<" every other byte.
std::string DenseTags(std::size_t bytes) {
  return Repeat("<a<b>c<>>d", bytes);
}
// Nearly all blanks, so trimming walks almost everything from both ends.
std::string Blanks(std::size_t bytes) {
  return Repeat(" \t\r\n\x01", bytes / 2) + "x" + Repeat("\n \x1f", bytes / 2);
}

void BM_FindFromAll(benchmark::State& s) {
  Run(s, [](const std::string& p) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = FindFrom("<span class=f><cite>", p, at + 1)) > 0;) ++n;
    return n;
  });
}
void BM_FindFromAbsent(benchmark::State& s) {
  Run(s, [](const std::string& p) { return FindFrom("<span class=f><cite>X", p, 1); });
}
void BM_TextBefore(benchmark::State& s) {
  Run(s, [](const std::string& p) { return TextBefore(p, "</never>"); });
}
// The views are what cutting uses; the copying forms add one copy of their result.
void BM_DropThroughView(benchmark::State& s) {
  Run(s, [](const std::string& p) { return DropThroughView(p, "</never>").size(); });
}
void BM_TrimTextView(benchmark::State& s) {
  RunOn(s, Blanks, [](const std::string& p) { return TrimTextView(p).size(); });
}
void BM_FindFromNearMisses(benchmark::State& s) {
  RunOn(s, NearMisses, [](const std::string& p) { return FindFrom(NearMissPattern, p, 1); });
}
void BM_ReplaceAllNoCaseNearMisses(benchmark::State& s) {
  RunOn(s, NearMissesMixedCase,
        [](const std::string& p) { return ReplaceAllNoCase(p, NearMissPattern, "x"); });
}
void BM_StripTagsDense(benchmark::State& s) {
  RunOn(s, DenseTags, [](const std::string& p) { return StripTags(p); });
}
void BM_ReplaceAllNoCase(benchmark::State& s) {
  Run(s, [](const std::string& p) { return ReplaceAllNoCase(p, "http://", ""); });
}
void BM_StripTags(benchmark::State& s) {
  Run(s, [](const std::string& p) { return StripTags(p); });
}
void BM_KeepDigits(benchmark::State& s) {
  Run(s, [](const std::string& p) { return KeepDigits(p); });
}

}  // namespace

#define SIZES ->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FindFromAll) SIZES;
BENCHMARK(BM_FindFromAbsent) SIZES;
BENCHMARK(BM_TextBefore) SIZES;
BENCHMARK(BM_DropThroughView) SIZES;
BENCHMARK(BM_TrimTextView) SIZES;
BENCHMARK(BM_ReplaceAllNoCase) SIZES;
BENCHMARK(BM_StripTags) SIZES;
BENCHMARK(BM_KeepDigits) SIZES;
BENCHMARK(BM_FindFromNearMisses) SIZES;
BENCHMARK(BM_ReplaceAllNoCaseNearMisses) SIZES;
BENCHMARK(BM_StripTagsDense) SIZES;
BENCHMARK_MAIN();
