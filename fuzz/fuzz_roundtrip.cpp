// A table made from the input bytes, saved and opened again: every link and cell comes back
// byte for byte, except that CR and LF (which would break the line) come back as spaces.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz_check.h"
#include "results/resultsfile.h"
#include "results/table.h"
#include "scratch_file.h"

using linkvane::fuzz::Check;

namespace {

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = linkvane::fuzz::ScratchFolder() + "/roundtrip.lkv";
  FuzzedDataProvider in(data, size);
  linkvane::ResultTable saved;
  while (in.remaining_bytes() > 0 && saved.Count() < 64) {
    const auto row = saved.AppendRow(in.ConsumeRandomLengthString(64));
    const std::size_t cells = in.ConsumeIntegralInRange<std::size_t>(0, linkvane::CellCount);
    for (std::size_t c = 0; c < cells; ++c) saved.AppendCell(row, in.ConsumeRandomLengthString(64));
  }

  const std::string error = linkvane::SaveResultsFile(path, saved);
  Check(error.empty(), "save to a scratch file", error);
  linkvane::ResultTable loaded;
  linkvane::LoadResultsFile(path, loaded);

  Check(loaded.Count() == saved.Count(), "row count");
  for (std::size_t i = 0; i < saved.Count(); ++i) {
    const auto& want = saved.Row(i);
    const auto& got = loaded.Row(i);
    Check(got.link == OneLine(want.link), "link", got.link, OneLine(want.link));
    for (std::size_t c = 0; c < linkvane::CellCount; ++c) {
      Check(got.Cell(c) == OneLine(want.Cell(c)), "cell", got.Cell(c), OneLine(want.Cell(c)));
    }
  }
  return 0;
}
