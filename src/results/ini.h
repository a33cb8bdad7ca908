// An INI engine with the reading and writing rules of the Windows private-profile functions,
// parsed once and written once per command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linkvane {

class IniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;  // as read: blanks trimmed, one pair of matching quotes removed
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    // The first entry with this key (compared without letter case), or nullptr.
    const Entry* Find(std::string_view key) const;
  };

  static IniFile Parse(std::string_view bytes);
  // A missing or unreadable file reads as an empty file.
  static IniFile Load(const std::string& path);

  // Every section in file order, duplicates of a name included.
  const std::vector<Section>& Sections() const { return sections_; }
  // The first section of this name (compared without letter case), or nullptr.
  const Section* FindSection(std::string_view name) const;

  // The value in the first section of that name; nothing when the section or key is absent.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;

  // Replaces an existing key's value in place, else adds the key at the end of its section,
  // adding the section at the end of the file when it is new. The value is written as given.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Adds a section at the end even when one of the name exists (results files may repeat names).
  Section& AppendSection(std::string_view name);
  void DeleteSection(std::string_view name);

  // The whole file, CR LF after every line.
  std::string Serialize() const;

 private:
  std::vector<Section> sections_;
};

// Writes bytes to path through a temporary file in the same folder renamed over the target,
// so a failure leaves the old file untouched. On failure returns false and sets *error to
// the system's reason.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace linkvane
