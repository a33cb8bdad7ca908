// Reading and writing the search dialog's history and placement file.
#include "results/history.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "results/ini.h"

namespace linkvane {

namespace {

// Strips spaces and TABs only; the result is a view into the caller's text.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A decimal whole number within 32 bits, blanks around it allowed; anything else is none.
std::optional<int> Decimal(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. Without the
  // second test "+-5" would then be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses trailing text such as "12px" as well as values out of range such as 2147483648.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A missing value and an unreadable one both give the fallback.
int DecimalOr(const std::optional<std::string>& text, int fallback) {
  if (!text) return fallback;
  return Decimal(*text).value_or(fallback);
}

// Forms the key ending for one screen size: 1920 by 1080 gives "(1920x1080)", as in
// "NormPos(1920x1080)".
std::string ScreenSuffix(const ScreenMetrics& screen) {
  return "(" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ")";
}

std::string FourNumbers(int a, int b, int c, int d) {
  return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
}

// "%d,%d,%d,%d"; a missing or broken number keeps the value given.
void ReadFourNumbers(std::string_view text, int* values[4]) {
  // Numbers are matched by position: "10,,30" sets the first and third and leaves the second and
  // fourth as they were. Anything after the fourth is ignored.
  for (int i = 0; i < 4; ++i) {
    std::size_t comma = text.find(',');
    std::string_view word = text.substr(0, comma);
    if (std::optional<int> number = Decimal(word)) *values[i] = *number;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
}

// A list holds at most one entry a stored key plus a bounded run of empty ones: a Count far
// beyond what the file holds (a broken or hostile file, Count=2000000000 with one item at the
// far end) would otherwise fill memory with empty entries.
constexpr int MaxMissingItems = 1024;

// Gives nothing when the section is missing or its count is absent, unreadable or not positive, so
// the caller can tell "no stored list" from a list with entries.
std::optional<std::vector<std::string>> ReadItems(const IniFile& file, const char* sectionName) {
  const IniFile::Section* section = file.FindSection(sectionName);
  if (!section) return std::nullopt;
  // One pass over the section, so a long history reads in linear time; the first of equal
  // keys wins.
  std::unordered_map<std::string, const std::string*> values;
  values.reserve(section->entries.size());
  // Keys are folded to lower case, which is why the lookups below use "count" and "item0". The map
  // points at values inside file, so it must not outlive it.
  for (const IniFile::Entry& entry : section->entries) values.try_emplace(FoldCase(entry.key), &entry.value);

  auto countText = values.find("count");
  int count = countText == values.end() ? 0 : Decimal(*countText->second).value_or(0);
  if (count <= 0) return std::nullopt;
  // With a Count of 2000000000 and one item the section has two entries, so the list stops at 2 +
  // 1024 = 1026.
  const std::size_t bound = section->entries.size() + MaxMissingItems;
  if (static_cast<std::size_t>(count) > bound) count = static_cast<int>(bound);

  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto found = values.find("item" + std::to_string(i));
    // A gap becomes an empty entry, so later items keep their index.
    items.push_back(found == values.end() ? std::string() : *found->second);
  }
  return items;
}

// Replaces the whole section, because a shorter list would otherwise leave old Item keys behind.
// An empty list leaves no section at all, which ReadItems reports as nothing stored.
void WriteItems(IniFile& file, const char* sectionName, const std::vector<std::string>& items) {
  file.DeleteSection(sectionName);
  if (items.empty()) return;
  // The reference points into the file's section vector, so it holds only until another section is
  // appended or deleted.
  IniFile::Section& section = file.AppendSection(sectionName);
  section.entries.reserve(items.size() + 1);
  // Add appends without looking for an equal key, which the fresh section can't have; Set would
  // scan all earlier entries for each item.
  section.Add("Count", std::to_string(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i)
    section.Add("Item" + std::to_string(i), QuoteIniValue(items[i]));
}

}  // namespace

// path_ is built from folder_, so folder_ must stay declared first in the class. An empty folder
// gives a path relative to the working directory.
SearchHistoryStore::SearchHistoryStore(std::string folder)
    : folder_(std::move(folder)), path_((std::filesystem::path(folder_) / FileName).string()) {}

StoredFormState SearchHistoryStore::Read(const ScreenMetrics& screen, const FormPlacement& current) const {
  StoredFormState state;
  const IniFile file = IniFile::Load(path_);
  // A negative version drops everything, history lists included. A missing or unreadable one
  // counts as 0, the value Write stores.
  if (DecimalOr(file.Get(FormSection, "FormVersion"), 0) < 0) return state;

  const std::string suffix = ScreenSuffix(screen);
  // Prefers the value saved for this screen size and falls back to the plain key, which holds the
  // last one written on whichever screen.
  auto sizedOrPlain = [&](const std::string& key) {
    std::optional<std::string> value = file.Get(FormSection, key + suffix);
    return value ? value : file.Get(FormSection, key);
  };
  std::optional<std::string> normPos = sizedOrPlain("NormPos");
  std::optional<std::string> minMaxPos = sizedOrPlain("MinMaxPos");
  std::optional<std::string> storedPpi = file.Get(FormSection, "PixelsPerInch");
  // Stored positions count only at the same pixel density; a PixelsPerInch that can't be read
  // never compares equal. MinMaxPos alone is enough to set placed, and left and top are then the
  // current ones.
  if ((normPos || minMaxPos) && storedPpi && Decimal(*storedPpi) == screen.pixelsPerInch) {
    FormPlacement rect = current;
    int* numbers[4] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    if (normPos) ReadFourNumbers(*normPos, numbers);
    state.placed = true;
    state.left = rect.left;
    state.top = rect.top;
    // A missing, unreadable or unlisted ShowCmd leaves the state at Normal.
    switch (DecimalOr(file.Get(FormSection, "ShowCmd"), 1)) {
      case 2:
      case 6:
      case 7:
        state.show = FormShowState::Minimised;
        break;
      case 3:
        state.show = FormShowState::Maximised;
        break;
      default:
        break;
    }
  }

  // The lists are read whether or not the stored position was usable.
  state.keywordItems = ReadItems(file, KeywordSection);
  state.linkItems = ReadItems(file, LinkSection);
  return state;
}

std::string SearchHistoryStore::Write(const FormPlacement& placement, const ScreenMetrics& screen,
                                      const std::vector<std::string>& keywordItems,
                                      const std::vector<std::string>& linkItems) const {
  // Starts from the file as it stands, so other sections and the positions for other screen sizes
  // survive the rewrite.
  IniFile file = IniFile::Load(path_);
  const std::string suffix = ScreenSuffix(screen);
  const std::string minMax = FourNumbers(placement.minX, placement.minY, placement.maxX, placement.maxY);
  const std::string norm = FourNumbers(placement.left, placement.top, placement.right, placement.bottom);
  file.Set(FormSection, "FormVersion", "0");
  file.Set(FormSection, "Flags", std::to_string(placement.flags));
  file.Set(FormSection, "ShowCmd", std::to_string(placement.showCmd));
  file.Set(FormSection, "PixelsPerInch", std::to_string(screen.pixelsPerInch));
  // Each position is written twice, under this screen size and under the plain key, to match the
  // two lookups in Read.
  file.Set(FormSection, "MinMaxPos" + suffix, minMax);
  file.Set(FormSection, "MinMaxPos", minMax);
  file.Set(FormSection, "NormPos" + suffix, norm);
  file.Set(FormSection, "NormPos", norm);
  file.Set(FormSection, "Visible", "0");
  WriteItems(file, KeywordSection, keywordItems);
  WriteItems(file, LinkSection, linkItems);

  std::error_code ignored;
  // A folder that can't be created isn't reported here; the write below then fails and supplies
  // the error.
  if (!folder_.empty()) std::filesystem::create_directories(folder_, ignored);
  std::string reason;
  if (!WriteFileReplacing(path_, file.Serialize(), &reason))
    return std::string("Unable to write to ") + FileName + ".";
  return {};
}

}  // namespace linkvane
