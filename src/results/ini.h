// An INI engine with the reading and writing rules of the Windows private-profile functions,
// parsed once and written once per command.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace linkvane {

class IniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;  // as read: blanks trimmed, one pair of matching quotes removed
    // The text as it stands in the file, when it differs from value (a parsed quoted value,
    // or a value given to Set). Serialize writes this when present, else value.
    std::optional<std::string> written;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    // The first entry with this key (compared without letter case), or nullptr.
    const Entry* Find(std::string_view key) const;
    // Replaces the first entry of the key in place, else adds it at the end. The value is
    // written to the file as given.
    void Set(std::string_view key, std::string_view value);
    // Adds the key at the end without looking for an existing one (a fresh section).
    void Add(std::string_view key, std::string_view value);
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
  // The reference stays valid until the next change of the file's sections.
  Section& AppendSection(std::string_view name);
  // Removes every section of this name, whole.
  void DeleteSection(std::string_view name);

  // The whole file, CR LF after every line.
  std::string Serialize() const;

 private:
  void Reindex();

  std::vector<Section> sections_;
  // Case-folded name to the index of the first section of that name.
  std::unordered_map<std::string, std::size_t> firstByName_;
};

// Line-by-line reading for files too large to keep twice in memory (results files): calls
// section(name) for every header and entry(key, value) for every key line inside a section,
// in file order, with the same rules as IniFile::Parse. The value is as read (trimmed and
// unquoted); the views live only for the call.
class IniVisitor {
 public:
  virtual ~IniVisitor() = default;
  virtual void OnSection(std::string_view name) = 0;
  virtual void OnEntry(std::string_view key, std::string_view value) = 0;
};
void VisitIni(std::string_view bytes, IniVisitor& visitor);
// The whole file's bytes, or empty text when it is missing or unreadable.
std::string ReadWholeFile(const std::string& path);

// Builds file text section by section in the format Serialize gives, without keeping the
// sections: CR LF after every line, a blank line between sections, CR and LF inside names
// and values written as spaces.
class IniWriter {
 public:
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  void Section(std::string_view name);
  // The value goes after "=" as given (see QuoteIniValue).
  void Entry(std::string_view key, std::string_view value);
  const std::string& Bytes() const { return out_; }

 private:
  std::string out_;
  bool first_ = true;
};

// Letter case folded the way the profile functions compare names (A..Z to a..z; other bytes
// as they are).
std::string FoldCase(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);

// What a reader gets from the text after "=": blanks trimmed, then one pair of matching
// double or single quotes around the whole value removed.
std::string UnquoteIniValue(std::string_view raw);

// The text to write after "=" so that a reader gets text back: CR and LF become spaces (they
// would end the line), and a value the reader would change (blanks at either end, or
// enclosed in matching quotes) goes inside one extra pair of double quotes.
std::string QuoteIniValue(std::string_view text);

// Writes bytes to path through a temporary file in the same folder renamed over the target,
// so a failure leaves the old file untouched. On failure returns false and sets *error to
// the system's reason.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace linkvane
