// The INI engine: the private-profile reading rules, edits, CR LF output and the
// replace-by-rename writer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "results/ini.h"
#include "support.h"

using namespace linkvane;
using linkvane::test::ReadFile;
using linkvane::test::TempDir;
using linkvane::test::WriteFile;

// Exercises the INI code from text in memory up to files on disk. Parsing turns text into sections
// with entries, lookups read those, and edits change them before Serialize makes text again. The
// quoting tests close the loop: a value is quoted, serialized, parsed and compared with the
// original. The file tests pass plain strings to WriteFileReplacing and look at what the folder
// holds afterwards: contents, mode, links and leftovers. Each test builds its own IniFile or
// temporary folder, so they share no state and can run in any order.
TEST(IniParse, ReadingRules) {
  const std::string text =
      "\xEF\xBB\xBF"
      "stray=outside any section\r\n"
      "  [ First ] \r\n"
      "  Key  =  plain value  \r\n"
      "key=second copy loses\r\n"
      "no equals sign here\r\n"
      "\r\n"
      "dq=\"  kept blanks  \"\n"
      "sq='single'\n"
      "mixed=\"not matching'\n"
      "lone=\"\n"
      "empty=\n"
      "eq=a=b\r"
      "[a]b]\r"
      "x=1\n"
      "[unclosed\n"
      "y=2\n";
  const IniFile file = IniFile::Parse(text);
  // ASSERT, not EXPECT, because the next lines index both sections. The count of two also shows
  // that "[unclosed" opened no section, which is why y=2 is later found under "a]b".
  ASSERT_EQ(file.Sections().size(), 2u);
  EXPECT_EQ(file.Sections()[0].name, "First");
  EXPECT_EQ(file.Sections()[1].name, "a]b");

  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  // Quotes come off only as a matching pair around the value: 'single' loses both, while a
  // mismatched pair and a one-character value stay as they are. Blanks inside the pair survive,
  // and "a=b" shows that the key ends at the first "=".
  const Case cases[] = {
      {"first", "KEY", "plain value"},
      {"FIRST", "dq", "  kept blanks  "},
      {"First", "sq", "single"},
      {"First", "mixed", "\"not matching'"},
      {"First", "lone", "\""},
      {"First", "empty", ""},
      {"First", "eq", "a=b"},
      {"First", "stray", std::nullopt},
      {"First", "no equals sign here", std::nullopt},
      {"A]B", "x", "1"},
      {"a]b", "y", "2"},  // "[unclosed" is no header and has no "=": ignored
      {"missing", "x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(file.Get(c.section, c.key), c.value) << c.section << "/" << c.key;
  // The fallback stands in for an absent key, not for an empty value: "empty=" is present, so it
  // yields "".
  EXPECT_EQ(file.GetString("First", "empty", "fallback"), "");
  EXPECT_EQ(file.GetString("First", "absent", "fallback"), "fallback");
}

TEST(IniParse, LineEndingsReadTheSame) {
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    // The doubled eol makes a blank line, which must add no entry to the first section. The text
    // ends without a line end, so c=3 also checks that an unfinished last line is read.
    const std::string text = std::string("[s]") + eol + "a=1" + eol + eol + "b=2" + eol + "[t]" + eol + "c=3";
    const IniFile file = IniFile::Parse(text);
    ASSERT_EQ(file.Sections().size(), 2u);
    EXPECT_EQ(file.Sections()[0].entries.size(), 2u);
    EXPECT_EQ(file.Get("s", "b"), "2");
    EXPECT_EQ(file.Get("t", "c"), "3");
  }
}

TEST(IniEdit, SetReplacesInPlaceAppendsAndSerializesWithCrLf) {
  IniFile file = IniFile::Parse("[One]\na=1\nb=2\n[Two]\nc=3\n");
  // Names match without regard to case but keep their stored spelling: setting "A" in "one" yields
  // "a=changed" under "[One]". A new key goes to the end of its section and a new section to the
  // end of the file.
  file.Set("one", "A", "changed");
  file.Set("ONE", "new", "x");
  file.Set("Three", "d", "4");
  EXPECT_EQ(file.Serialize(),
            "[One]\r\na=changed\r\nb=2\r\nnew=x\r\n\r\n[Two]\r\nc=3\r\n\r\n[Three]\r\nd=4\r\n");
}

TEST(IniEdit, DeleteSectionRemovesEveryCopyAndFindSeesTheFirst) {
  IniFile file;
  file.AppendSection("dup").Add("k", "first");
  file.AppendSection("other").Add("k", "o");
  // AppendSection does not merge with an earlier section of the same name, so the file now holds
  // three sections and two of them match "dup".
  file.AppendSection("DUP").Add("k", "second");
  EXPECT_EQ(file.Get("dup", "k"), "first");
  file.DeleteSection("Dup");
  ASSERT_EQ(file.Sections().size(), 1u);
  EXPECT_EQ(file.FindSection("dup"), nullptr);
  EXPECT_EQ(file.Get("other", "k"), "o");
  file.DeleteSection("never there");
  EXPECT_EQ(file.Sections().size(), 1u);
}

TEST(IniEdit, ParsedQuotedValuesAreWrittenBackAsTheyStood) {
  // Here the quotes are part of what must be kept. Written without the outer pair, q would read
  // back as x instead of 'x', and the two blanks of b would be trimmed to nothing.
  const std::string text = "[s]\r\nq=\"'x'\"\r\nb=\"  \"\r\n";
  EXPECT_EQ(IniFile::Parse(text).Serialize(), text);
}

TEST(IniQuote, WrittenValuesReadBackUnchanged) {
  // Values that plain writing could change: outer blanks would be trimmed, and a value already in
  // matching quotes would lose them. The bracket and "=" cases are harmless after "k=", since the
  // line is then neither a header nor split at a later "=".
  const std::string values[] = {"",      "plain",    " lead",        "trail\t", "\"both\"", "'single'",
                                "\"",    "'",        "\"open only",  "''",      "a\"b'c",   "[not a section]",
                                "x=y=z", "\"\"\"\"", "\"mixed ends'"};
  for (const std::string& v : values) {
    IniFile file;
    file.AppendSection("s").Add("k", QuoteIniValue(v));
    EXPECT_EQ(IniFile::Parse(file.Serialize()).Get("s", "k"), v) << v;
  }
  // CR and LF cannot stand inside a line: each becomes a space, and nothing leaks into
  // another line of the file.
  IniFile file;
  // CR and LF are replaced one for one, so the pair in the middle becomes two spaces and the final
  // LF one. The section name gets the same treatment, and its header "[a  [b]]" reads back up to
  // the last bracket.
  file.AppendSection("a\r\n[b]").Add("k", QuoteIniValue("one\r\nk2=two\n"));
  const IniFile back = IniFile::Parse(file.Serialize());
  ASSERT_EQ(back.Sections().size(), 1u);
  EXPECT_EQ(back.Sections()[0].name, "a  [b]");
  EXPECT_EQ(back.Get("a  [b]", "k"), "one  k2=two ");
  EXPECT_EQ(back.Get("a  [b]", "k2"), std::nullopt);
}

TEST(IniFileIo, MissingFileIsEmptyAndWriteReplaces) {
  TempDir dir;
  EXPECT_TRUE(IniFile::Load((dir / "absent.ini").string()).Sections().empty());

  const std::string path = (dir / "f.ini").string();
  std::string error;
  ASSERT_TRUE(WriteFileReplacing(path, "[a]\r\nk=1\r\n", &error)) << error;
  ASSERT_TRUE(WriteFileReplacing(path, "[b]\r\nk=2\r\n", &error)) << error;
  EXPECT_EQ(ReadFile(path), "[b]\r\nk=2\r\n");
  EXPECT_EQ(IniFile::Load(path).Get("B", "K"), "2");

  // A new file gets the mode a plain create would give, not the temporary file's 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // With a mask of 022, for example, this expects 0644. The mask can be read only by setting it,
  // hence the two umask calls above.
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(IniFileIo, KeepsModeAndLinkOfAnExistingFile) {
  TempDir dir;
  const auto real = dir / "real.ini";
  WriteFile(real, "old");
  // 0640 differs from the 0644 that a common 022 mask gives a new file, so the check below can
  // tell a kept mode from a default one.
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  std::filesystem::create_symlink(real, dir / "link.ini");
  std::string error;
  // Renaming onto the path as given would replace the link itself with a plain file; the target
  // has to be the file that the link leads to.
  ASSERT_TRUE(WriteFileReplacing((dir / "link.ini").string(), "new", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(static_cast<int>(std::filesystem::status(real).permissions()), 0640);
}

TEST(IniFileIo, FailedWriteLeavesOldFileAndNoTemporary) {
  TempDir dir;
  WriteFile(dir / "plain", "not a folder");
  WriteFile(dir / "keep.ini", "old");
  std::filesystem::create_directory(dir / "folder.ini");
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  // Three ways to fail: a parent that is a file, a parent that does not exist, and a target that
  // is a folder. The reasons are the system's own error texts.
  const Case cases[] = {
      {dir / "plain" / "x.ini", "Not a directory"},
      {dir / "no" / "such" / "x.ini", "No such file or directory"},
      {dir / "folder.ini", "Is a directory"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(c.path.string(), "new", &error)) << c.path;
    EXPECT_EQ(error, c.reason) << c.path;
  }
  EXPECT_EQ(ReadFile(dir / "keep.ini"), "old");
  // The three entries are those made above: plain, keep.ini and folder.ini. A temporary file left
  // by a failed write would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

TEST(IniScale, ManySectionsOfOneNameEachKeepTheirKeys) {
  IniFile file;
  // Odd numbers share the name "same" and even ones get a name of their own. A search by name at
  // each append or parsed header would make the work grow with the square of the count.
  for (int i = 0; i < 100000; ++i)
    file.AppendSection(i % 2 ? "same" : "row" + std::to_string(i)).Add("n", std::to_string(i));
  const IniFile back = IniFile::Parse(file.Serialize());
  ASSERT_EQ(back.Sections().size(), 100000u);
  EXPECT_EQ(back.Sections()[99999].entries[0].value, "99999");
  // The first "same" section comes from i = 1, and a lookup stops at the first match although
  // 49,999 more follow.
  EXPECT_EQ(back.Get("same", "n"), "1");
  EXPECT_EQ(back.Get("row99998", "n"), "99998");
}
