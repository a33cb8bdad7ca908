// The search dialog's history file on arbitrary bytes: no crash, no hang, lists no longer
// than the file can describe, and lists written back come back the same.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "results/history.h"
#include "scratch_file.h"

using linkvane::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder = linkvane::fuzz::ScratchFolder();
  static const std::string again = [] {
    const std::string path = linkvane::fuzz::ScratchFolder() + "/again";
    mkdir(path.c_str(), 0700);
    return path;
  }();
  const linkvane::SearchHistoryStore store(folder);
  linkvane::fuzz::WriteScratch(store.Path(), std::string_view(reinterpret_cast<const char*>(data), size));

  const linkvane::ScreenMetrics screen{1024, 768, 96};
  const linkvane::FormPlacement current{};
  const linkvane::StoredFormState state = store.Read(screen, current);

  // A list holds the stored items and at most a bounded run of empty ones past them.
  const std::size_t bound = size + 1024 + 1;
  if (state.keywordItems) Check(state.keywordItems->size() <= bound, "keyword list bounded");
  if (state.linkItems) Check(state.linkItems->size() <= bound, "link list bounded");

  const std::vector<std::string> keywords = state.keywordItems.value_or(std::vector<std::string>{});
  const std::vector<std::string> links = state.linkItems.value_or(std::vector<std::string>{});
  const linkvane::SearchHistoryStore copy(again);
  std::remove(copy.Path().c_str());
  const std::string error = copy.Write(current, screen, keywords, links);
  Check(error.empty(), "write to a scratch folder", error);
  const linkvane::StoredFormState reread = copy.Read(screen, current);
  Check(reread.keywordItems.value_or(std::vector<std::string>{}) == keywords, "keyword list round trip");
  Check(reread.linkItems.value_or(std::vector<std::string>{}) == links, "link list round trip");
  return 0;
}
