// LoadResultsFile on arbitrary bytes: a defined table (one row per section, four cells each)
// and no crash, leak or hang.
#include <string>

#include "fuzz_check.h"
#include "results/ini.h"
#include "results/resultsfile.h"
#include "results/table.h"
#include "scratch_file.h"

using linkvane::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = linkvane::fuzz::ScratchFolder() + "/noise.lkv";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  linkvane::fuzz::WriteScratch(path, bytes);

  linkvane::ResultTable table;
  // This row must be gone after the load; if loading appended to the table, the row count below
  // would be one too high.
  table.AppendRow("left over from before");
  linkvane::LoadResultsFile(path, table);

  // The same bytes are parsed straight from memory to give the expected sections, in the order the
  // rows must follow.
  const linkvane::IniFile parsed = linkvane::IniFile::Parse(bytes);
  Check(table.Count() == parsed.Sections().size(), "one row per section");
  for (std::size_t i = 0; i < table.Count(); ++i) {
    Check(table.Row(i).cells.size() == linkvane::CellCount, "four cells per row");
    // Only a missing key gives "N/A"; a Links key with an empty value must give an empty link.
    const auto* links = parsed.Sections()[i].Find("Links");
    Check(table.Row(i).link == (links ? links->value : std::string("N/A")), "link from the Links key",
          table.Row(i).link);
  }
  return 0;
}
