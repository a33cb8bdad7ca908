// Speed of the markup text functions over 1 MB and 10 MB inputs built to be hard: pages
// dense with tags, markers and near-misses of markers. Bytes per second should stay flat
// from 1 MB to 10 MB (linear time) and stay well above page-arrival speed.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "search/markup.h"

namespace linkvane {
namespace {

constexpr std::size_t MB = 1u << 20;

// Repeats piece until the text is `size` bytes long (the last copy is cut).
std::string Repeat(std::string_view piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text.append(piece);
  text.resize(size);
  return text;
}

// A result list as engines send it, where every line holds near-misses of the markers
// ("<cit", "</cite", "<citex>") besides the real ones.
std::string ResultMarkup(std::size_t size) {
  return Repeat(
      "<li><cit <citex><b>www.h</b>ost.example</cit</cite <cite>HtTp://a.example/<b>x</b></cite>"
      "<i>1,234 &lt; 5</i> http:/ HTTP:/x\t\n",
      size);
}

void Bytes(benchmark::State& state, std::size_t size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

// Every occurrence, the way the result loop walks a page.
void BM_FindFromEvery(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) {
    std::size_t found = 0;
    for (std::size_t at = 0; (at = FindFrom("<cite>", text, at + 1)) > 0;) ++found;
    benchmark::DoNotOptimize(found);
  }
  Bytes(state, text.size());
}

// The pathological case for a naive search: a long run of near-matches of a long pattern.
void BM_FindFromNearMisses(benchmark::State& state) {
  const std::string text = Repeat("a", static_cast<std::size_t>(state.range(0)) * MB) + "b";
  const std::string pattern = std::string(64, 'a') + "b";
  for (auto _ : state) benchmark::DoNotOptimize(FindFrom(pattern, text, 1));
  Bytes(state, text.size());
}

// Markers that only occur at the very end: the whole page is scanned, the result is short.
void BM_TextBeforeView(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB) + "<end-of-page>";
  for (auto _ : state) benchmark::DoNotOptimize(TextBeforeView(text, "<end-of-page>").size());
  Bytes(state, text.size());
}

void BM_TextBefore(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB) + "<end-of-page>";
  for (auto _ : state) benchmark::DoNotOptimize(TextBefore(text, "<end-of-page>"));
  Bytes(state, text.size());
}

void BM_DropThroughView(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB) + "<end-of-page>tail";
  for (auto _ : state) benchmark::DoNotOptimize(DropThroughView(text, "<end-of-page>").size());
  Bytes(state, text.size());
}

// The scraper's cut at every result of the page: each cut must cost the result, not the rest.
void BM_CutEveryResult(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) {
    std::size_t total = 0;
    for (std::size_t at = 0; (at = FindFrom("<cite>", text, at + 1)) > 0;) {
      total += TrimTextView(TextBeforeView(DropThroughView(text, "<cite>", at), "</cite>")).size();
    }
    benchmark::DoNotOptimize(total);
  }
  Bytes(state, text.size());
}

// Almost all blanks: both ends have to be walked.
void BM_TrimText(benchmark::State& state) {
  const std::size_t half = static_cast<std::size_t>(state.range(0)) * MB / 2;
  const std::string text = Repeat(" \t\r\n\x01", half) + "x y" + Repeat("\n \x1f\t", half);
  for (auto _ : state) benchmark::DoNotOptimize(TrimText(text));
  Bytes(state, text.size());
}

void BM_ReplaceAllNoCase(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceAllNoCase(text, "http://", ""));
  Bytes(state, text.size());
}

void BM_ReplaceAllNoCaseGrowing(benchmark::State& state) {
  const std::string text = Repeat("a [at] b [AT ] c [At] ", static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) benchmark::DoNotOptimize(ReplaceAllNoCase(text, " [at] ", "@-replacement-@"));
  Bytes(state, text.size());
}

void BM_StripTags(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) benchmark::DoNotOptimize(StripTags(text));
  Bytes(state, text.size());
}

// Tags that open inside tags and one-character tags: a "<" every other byte.
void BM_StripTagsDense(benchmark::State& state) {
  const std::string text = Repeat("<a<b>c<>>d<", static_cast<std::size_t>(state.range(0)) * MB) + ">";
  for (auto _ : state) benchmark::DoNotOptimize(StripTags(text));
  Bytes(state, text.size());
}

void BM_KeepDigits(benchmark::State& state) {
  const std::string text = ResultMarkup(static_cast<std::size_t>(state.range(0)) * MB);
  for (auto _ : state) benchmark::DoNotOptimize(KeepDigits(text));
  Bytes(state, text.size());
}

#define LINKVANE_SIZES Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FindFromEvery)->LINKVANE_SIZES;
BENCHMARK(BM_FindFromNearMisses)->LINKVANE_SIZES;
BENCHMARK(BM_TextBeforeView)->LINKVANE_SIZES;
BENCHMARK(BM_TextBefore)->LINKVANE_SIZES;
BENCHMARK(BM_DropThroughView)->LINKVANE_SIZES;
BENCHMARK(BM_CutEveryResult)->LINKVANE_SIZES;
BENCHMARK(BM_TrimText)->LINKVANE_SIZES;
BENCHMARK(BM_ReplaceAllNoCase)->LINKVANE_SIZES;
BENCHMARK(BM_ReplaceAllNoCaseGrowing)->LINKVANE_SIZES;
BENCHMARK(BM_StripTags)->LINKVANE_SIZES;
BENCHMARK(BM_StripTagsDense)->LINKVANE_SIZES;
BENCHMARK(BM_KeepDigits)->LINKVANE_SIZES;

}  // namespace
}  // namespace linkvane

BENCHMARK_MAIN();
