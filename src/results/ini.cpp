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

// Splits the text into lines and reports headers and key lines, values trimmed but still
// quoted; the parsing rules of the private-profile functions live here and only here.
void VisitLines(std::string_view bytes, IniVisitor& visitor) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  bool inSection = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = Trim(bytes.substr(start, end - start));
    // CR LF, a lone LF and a lone CR each end one line.
    start = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++start;

    if (line.empty()) continue;
    if (line.front() == '[') {
      // The name runs to the last "]" of the line, so a name may itself hold "]".
      std::size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        visitor.OnSection(Trim(line.substr(1, close - 1)));
        inSection = true;
        continue;
      }
      // A "[" without "]" is no header; it is read like any other line.
    }
    if (!inSection) continue;  // text before the first section is ignored
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    visitor.OnEntry(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
}

// Unquotes a trimmed value without copying.
std::string_view UnquotedView(std::string_view raw) {
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
    return raw.substr(1, raw.size() - 2);
  return raw;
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
  return std::string(UnquotedView(Trim(raw)));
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

namespace {

// Keeps every section and entry, with the file's own text of a value that reading changes.
class Collector : public IniVisitor {
 public:
  explicit Collector(std::vector<IniFile::Section>& sections) : sections_(sections) {}
  void OnSection(std::string_view name) override {
    IniFile::Section section;
    section.name = std::string(name);
    sections_.push_back(std::move(section));
  }
  // VisitLines hands over the value as it stands in the file.
  void OnEntry(std::string_view key, std::string_view raw) override {
    IniFile::Entry entry;
    entry.key = std::string(key);
    std::string_view value = UnquotedView(raw);
    entry.value = std::string(value);
    if (value.size() != raw.size()) entry.written = std::string(raw);
    sections_.back().entries.push_back(std::move(entry));
  }

 private:
  std::vector<IniFile::Section>& sections_;
};

// Hands the visitor values as read.
class Unquoting : public IniVisitor {
 public:
  explicit Unquoting(IniVisitor& inner) : inner_(inner) {}
  void OnSection(std::string_view name) override { inner_.OnSection(name); }
  void OnEntry(std::string_view key, std::string_view raw) override {
    inner_.OnEntry(key, UnquotedView(raw));
  }

 private:
  IniVisitor& inner_;
};

}  // namespace

void VisitIni(std::string_view bytes, IniVisitor& visitor) {
  Unquoting unquoting(visitor);
  VisitLines(bytes, unquoting);
}

std::string ReadWholeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {};
  std::string bytes;
  struct stat st {};
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode))
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {};
  return bytes;
}

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile file;
  Collector collector(file.sections_);
  VisitLines(bytes, collector);
  file.Reindex();
  return file;
}

IniFile IniFile::Load(const std::string& path) {
  return Parse(ReadWholeFile(path));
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

void IniWriter::Section(std::string_view name) {
  if (!first_) out_ += "\r\n";
  first_ = false;
  out_ += '[';
  std::size_t start = out_.size();
  out_ += name;
  for (std::size_t i = start; i < out_.size(); ++i)
    if (out_[i] == '\r' || out_[i] == '\n') out_[i] = ' ';
  out_ += "]\r\n";
}

void IniWriter::Entry(std::string_view key, std::string_view value) {
  std::size_t start = out_.size();
  out_ += key;
  out_ += '=';
  out_ += value;
  for (std::size_t i = start; i < out_.size(); ++i)
    if (out_[i] == '\r' || out_[i] == '\n') out_[i] = ' ';
  out_ += "\r\n";
}

std::string IniFile::Serialize() const {
  std::size_t size = 0;
  for (const Section& section : sections_) {
    size += section.name.size() + 6;
    for (const Entry& entry : section.entries)
      size += entry.key.size() + (entry.written ? entry.written->size() : entry.value.size()) + 3;
  }
  IniWriter writer;
  writer.Reserve(size);
  for (const Section& section : sections_) {
    writer.Section(section.name);
    for (const Entry& entry : section.entries)
      writer.Entry(entry.key, entry.written ? *entry.written : entry.value);
  }
  return writer.Bytes();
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
    // A device or pipe must never be replaced by a regular file (saving "to /dev/full" as
    // root would otherwise swap the device for a file).
    if (!S_ISREG(st.st_mode)) return fail(EINVAL);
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
