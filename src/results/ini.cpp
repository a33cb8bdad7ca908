// The INI engine: parsing with the Windows private-profile reading rules, in-memory edits,
// serialising with CR LF, and the replace-by-rename file writer.
#include "results/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace linkvane {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char FoldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A CR or LF inside a name or value would end the line early and turn the rest into other
// lines of the file, so each is written as a space.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

// One parsed line: a section header, a key line, or nothing worth keeping.
void ParseLine(std::string_view line, std::vector<IniFile::Section>& sections) {
  line = Trim(line);
  if (line.empty()) return;
  if (line.front() == '[') {
    // The name runs to the last "]" of the line, so a name may itself hold "]".
    std::size_t close = line.rfind(']');
    if (close != std::string_view::npos) {
      IniFile::Section section;
      section.name = std::string(Trim(line.substr(1, close - 1)));
      sections.push_back(std::move(section));
      return;
    }
    // A "[" without "]" is no header; it is read like any other line.
  }
  if (sections.empty()) return;  // text before the first section is ignored
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  std::string_view raw = Trim(line.substr(equals + 1));
  IniFile::Entry entry;
  entry.key = std::string(Trim(line.substr(0, equals)));
  entry.value = UnquoteIniValue(raw);
  if (entry.value.size() != raw.size()) entry.written = std::string(raw);
  sections.back().entries.push_back(std::move(entry));
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldChar(c);
  return folded;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  return true;
}

std::string UnquoteIniValue(std::string_view raw) {
  raw = Trim(raw);
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
    raw.remove_prefix(1);
    raw.remove_suffix(1);
  }
  return std::string(raw);
}

std::string QuoteIniValue(std::string_view text) {
  std::string line = OneLine(text);
  if (UnquoteIniValue(line).size() == line.size()) return line;
  return '"' + line + '"';
}

const IniFile::Entry* IniFile::Section::Find(std::string_view key) const {
  for (const Entry& entry : entries)
    if (EqualNoCase(entry.key, key)) return &entry;
  return nullptr;
}

namespace {

void Assign(IniFile::Entry& entry, std::string_view value) {
  std::string written = OneLine(value);
  entry.value = UnquoteIniValue(written);
  if (entry.value.size() != written.size()) {
    entry.written = std::move(written);
  } else {
    entry.written.reset();
  }
}

}  // namespace

void IniFile::Section::Set(std::string_view key, std::string_view value) {
  for (Entry& entry : entries) {
    if (EqualNoCase(entry.key, key)) {
      Assign(entry, value);
      return;
    }
  }
  Add(key, value);
}

void IniFile::Section::Add(std::string_view key, std::string_view value) {
  Entry entry;
  entry.key = OneLine(key);
  Assign(entry, value);
  entries.push_back(std::move(entry));
}

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile file;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    ParseLine(bytes.substr(start, end - start), file.sections_);
    // CR LF, a lone LF and a lone CR each end one line.
    start = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++start;
  }
  file.Reindex();
  return file;
}

IniFile IniFile::Load(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return IniFile();
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return IniFile();
  return Parse(bytes);
}

void IniFile::Reindex() {
  firstByName_.clear();
  firstByName_.reserve(sections_.size());
  for (std::size_t i = 0; i < sections_.size(); ++i) firstByName_.try_emplace(FoldCase(sections_[i].name), i);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  auto it = firstByName_.find(FoldCase(name));
  return it == firstByName_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  const Entry* entry = found->Find(key);
  if (!entry) return std::nullopt;
  return entry->value;
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  std::optional<std::string> value = Get(section, key);
  return value ? *value : std::string(fallback);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  auto it = firstByName_.find(FoldCase(section));
  Section& target = it == firstByName_.end() ? AppendSection(section) : sections_[it->second];
  target.Set(key, value);
}

IniFile::Section& IniFile::AppendSection(std::string_view name) {
  Section section;
  section.name = OneLine(name);
  sections_.push_back(std::move(section));
  firstByName_.try_emplace(FoldCase(name), sections_.size() - 1);
  return sections_.back();
}

void IniFile::DeleteSection(std::string_view name) {
  if (firstByName_.find(FoldCase(name)) == firstByName_.end()) return;
  std::erase_if(sections_, [&](const Section& s) { return EqualNoCase(s.name, name); });
  Reindex();
}

std::string IniFile::Serialize() const {
  std::size_t size = 0;
  for (const Section& section : sections_) {
    size += section.name.size() + 6;
    for (const Entry& entry : section.entries)
      size += entry.key.size() + (entry.written ? entry.written->size() : entry.value.size()) + 3;
  }
  std::string out;
  out.reserve(size);
  bool first = true;
  for (const Section& section : sections_) {
    if (!first) out += "\r\n";
    first = false;
    out += '[';
    out += section.name;
    out += "]\r\n";
    for (const Entry& entry : section.entries) {
      out += entry.key;
      out += '=';
      out += entry.written ? *entry.written : entry.value;
      out += "\r\n";
    }
  }
  return out;
}

namespace {

// The mode a freshly created file gets from open(2): 0666 less the umask. The umask can only
// be read by setting it, so it is set back at once.
mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string Reason(int error) {
  return std::strerror(error);
}

}  // namespace

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* error) {
  auto fail = [&](int code) {
    if (error) *error = Reason(code);
    return false;
  };
  if (path.empty()) return fail(ENOENT);

  // Replace what the name points at, so a link to the file stays a link.
  std::string target = path;
  mode_t mode = NewFileMode();
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    // A file the user may not write stays as it is, as it would with an in-place write.
    if (::access(path.c_str(), W_OK) != 0) return fail(errno);
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
    mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return fail(errno);
  }

  std::size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string tempName = folder + "/." + base + ".XXXXXX";
  std::vector<char> templ(tempName.begin(), tempName.end());
  templ.push_back('\0');
  int fd = ::mkstemp(templ.data());
  if (fd < 0) return fail(errno);
  tempName.assign(templ.data());

  auto abandon = [&](int code) {
    ::close(fd);
    ::unlink(tempName.c_str());
    return fail(code);
  };
  if (::fchmod(fd, mode) != 0) return abandon(errno);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t wrote = ::write(fd, data, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    data += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  if (::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    int code = errno;
    ::unlink(tempName.c_str());
    return fail(code);
  }
  if (::rename(tempName.c_str(), target.c_str()) != 0) {
    int code = errno;
    ::unlink(tempName.c_str());
    return fail(code);
  }
  return true;
}

}  // namespace linkvane
