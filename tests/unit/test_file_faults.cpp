// Saving and opening files where the file system fights back: a full device, a read-only
// folder, a folder where the file should be, a folder that vanished after the dialog, a
// results file of noise and a hostile history file. Each gives its documented answer, and
// whatever was on disk before stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "results/csv.h"
#include "results/history.h"
#include "results/resultsfile.h"
#include "results/table.h"
#include "support.h"

namespace linkvane {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

ResultTable TableOf(std::size_t rows, std::size_t cellSize = 8) {
  ResultTable table;
  for (std::size_t i = 0; i < rows; ++i) {
    const auto row = table.AppendRow("www" + std::to_string(i) + ".example.com");
    table.AppendCell(row, std::to_string(i + 1));
    table.AppendCell(row, std::string(cellSize, 'e'));
    table.AppendCell(row, "12,345");
    table.AppendCell(row, "1,230");
  }
  return table;
}

// A small tmpfs mounted over a folder, for as long as the object lives. Needs root (and a
// kernel that lets this process mount); Mounted() tells whether it worked.
class TinyTmpfs {
 public:
  TinyTmpfs(const fs::path& at, const std::string& options) : at_(at) {
    fs::create_directories(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~TinyTmpfs() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  bool RemountReadOnly() {
    return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  fs::path at_;
  bool mounted_ = false;
  std::string why_;
};

// Writes filler until the device has no room left.
void FillDevice(const fs::path& filler) {
  std::FILE* f = std::fopen(filler.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
  }
  std::fclose(f);
}

// The three writers that put a user's file on disk, each with the answer it gives on failure.
struct Writer {
  const char* name;
  std::function<std::string(const fs::path&)> write;  // the error text, empty on success
  std::function<std::string(const fs::path&)> failure;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"results", [](const fs::path& p) { return SaveResultsFile(p.string(), TableOf(2000, 64)); },
       [](const fs::path& p) { return "Unable to write to " + p.string(); }},
      {"csv", [](const fs::path& p) { return ExportCsv(p.string(), TableOf(2000, 64)); },
       [](const fs::path& p) { return "Cannot create file \"" + fs::absolute(p).string() + "\". "; }},
  };
  return writers;
}

void ExpectFailureText(const Writer& writer, const fs::path& path, const std::string& got) {
  const std::string want = writer.failure(path);
  EXPECT_EQ(got.substr(0, want.size()), want) << writer.name;
  EXPECT_GT(got.size(), std::string("Cannot create file").size()) << writer.name;
}

TEST(FileFaults, FullDeviceKeepsTheOldFile) {
  TempDir dir;
  TinyTmpfs device(dir / "device", "size=64k");
  if (!device.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << device.Why() << ")";
  for (const Writer& writer : Writers()) {
    const fs::path target = dir / "device" / (std::string("old.") + writer.name);
    WriteFile(target, "what the user saved last week");
    FillDevice(dir / "device" / "filler");
    ExpectFailureText(writer, target, writer.write(target));
    EXPECT_EQ(ReadFile(target), "what the user saved last week") << writer.name;
    // No half-written temporary file is left taking up the space.
    for (const auto& entry : fs::directory_iterator(dir / "device")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "filler" || name.rfind("old.", 0) == 0) << name;
    }
    fs::remove(dir / "device" / "filler");
  }
}

TEST(FileFaults, FullDeviceHistoryKeepsTheOldFile) {
  TempDir dir;
  TinyTmpfs device(dir / "device", "size=64k");
  if (!device.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << device.Why() << ")";
  const SearchHistoryStore store((dir / "device").string());
  const std::string before =
      "[Linkvane]\r\nFormVersion=0\r\n[Linkvane.comboKeyword_Items]\r\nCount=1\r\nItem0=shoes\r\n";
  WriteFile(store.Path(), before);
  FillDevice(dir / "device" / "filler");
  const std::vector<std::string> many(4000, std::string(40, 'k'));
  EXPECT_EQ(store.Write(FormPlacement{}, ScreenMetrics{1024, 768, 96}, many, many),
            "Unable to write to Linkvane.");
  EXPECT_EQ(ReadFile(store.Path()), before);
}

TEST(FileFaults, ReadOnlyFolderKeepsTheOldFile) {
  TempDir dir;
  const fs::path folder = dir / "readonly";
  // As root, permission bits do not stop a write; a read-only mount does.
  std::unique_ptr<TinyTmpfs> device;
  if (::geteuid() == 0) {
    device = std::make_unique<TinyTmpfs>(folder, "size=1m");
    if (!device->Mounted())
      GTEST_SKIP() << "running as root and cannot mount a tmpfs (" << device->Why() << ")";
  } else {
    fs::create_directories(folder);
  }
  for (const Writer& writer : Writers()) WriteFile(folder / (std::string("old.") + writer.name), "kept");
  if (device) {
    ASSERT_TRUE(device->RemountReadOnly()) << std::strerror(errno);
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  for (const Writer& writer : Writers()) {
    for (const std::string& name : {std::string("old.") + writer.name, std::string("new.") + writer.name}) {
      const fs::path target = folder / name;
      ExpectFailureText(writer, target, writer.write(target));
    }
    EXPECT_EQ(ReadFile(folder / (std::string("old.") + writer.name)), "kept") << writer.name;
    EXPECT_FALSE(fs::exists(folder / (std::string("new.") + writer.name))) << writer.name;
  }
  const SearchHistoryStore store(folder.string());
  EXPECT_EQ(store.Write(FormPlacement{}, ScreenMetrics{}, {"a"}, {}), "Unable to write to Linkvane.");
}

TEST(FileFaults, ParentThatIsAFileRefusesTheSave) {
  TempDir dir;
  WriteFile(dir / "plain", "a plain file, not a folder");
  for (const Writer& writer : Writers()) {
    const fs::path target = dir / "plain" / "results.lkv";
    ExpectFailureText(writer, target, writer.write(target));
  }
  EXPECT_EQ(ReadFile(dir / "plain"), "a plain file, not a folder");
  const SearchHistoryStore store((dir / "plain").string());
  EXPECT_EQ(store.Write(FormPlacement{}, ScreenMetrics{}, {"a"}, {}), "Unable to write to Linkvane.");
  EXPECT_EQ(ReadFile(dir / "plain"), "a plain file, not a folder");
}

TEST(FileFaults, PathThatIsAFolderIsLeftAlone) {
  TempDir dir;
  fs::create_directories(dir / "taken.lkv");
  WriteFile(dir / "taken.lkv" / "inside", "inside");
  for (const Writer& writer : Writers()) {
    ExpectFailureText(writer, dir / "taken.lkv", writer.write(dir / "taken.lkv"));
    EXPECT_TRUE(fs::is_directory(dir / "taken.lkv")) << writer.name;
    EXPECT_EQ(ReadFile(dir / "taken.lkv" / "inside"), "inside") << writer.name;
  }
  // Opening a folder reads as a file without sections.
  ResultTable table = TableOf(3);
  LoadResultsFile((dir / "taken.lkv").string(), table);
  EXPECT_TRUE(table.Empty());
}

TEST(FileFaults, FolderGoneBetweenDialogAndWrite) {
  TempDir dir;
  WriteFile(dir / "neighbour.lkv", "neighbour");
  for (const Writer& writer : Writers()) {
    // The dialog picked a file in a folder that someone removed before the write.
    fs::create_directories(dir / "picked");
    const fs::path target = dir / "picked" / "results.lkv";
    fs::remove_all(dir / "picked");
    ExpectFailureText(writer, target, writer.write(target));
    EXPECT_FALSE(fs::exists(dir / "picked")) << writer.name;
  }
  EXPECT_EQ(ReadFile(dir / "neighbour.lkv"), "neighbour");
  // The history store makes its own folder (the settings folder) again.
  const SearchHistoryStore store((dir / "settings").string());
  EXPECT_EQ(store.Write(FormPlacement{}, ScreenMetrics{}, {"shoes"}, {}), "");
  EXPECT_TRUE(fs::exists(store.Path()));
}

TEST(FileFaults, HundredMegabytesOfNoiseOpenAsADefinedTable) {
  TempDir dir;
  const fs::path noise = dir / "noise.lkv";
  {
    // Random bytes, with enough line breaks, brackets and equals signs that some of it reads
    // as sections and keys.
    std::mt19937_64 random(20110101);
    std::ofstream out(noise, std::ios::binary);
    std::string block(1 << 20, '\0');
    for (int mb = 0; mb < 100; ++mb) {
      for (char& c : block) {
        const auto r = random();
        switch (r % 64) {
          case 0:
            c = '\n';
            break;
          case 1:
            c = '[';
            break;
          case 2:
            c = ']';
            break;
          case 3:
            c = '=';
            break;
          default:
            c = static_cast<char>(r >> 8);
        }
      }
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  ResultTable table = TableOf(5);
  LoadResultsFile(noise.string(), table);
  for (std::size_t i = 0; i < table.Count(); ++i) ASSERT_EQ(table.Row(i).cells.size(), CellCount);
  EXPECT_EQ(fs::file_size(noise), 100u << 20) << "opening never writes";
}

TEST(FileFaults, HistoryWithNegativeFormVersionReadsNothing) {
  TempDir dir;
  const SearchHistoryStore store(dir.Path().string());
  const std::string file =
      "[Linkvane]\r\nFormVersion=-1\r\nPixelsPerInch=96\r\nNormPos=10,20,410,240\r\n"
      "[Linkvane.comboKeyword_Items]\r\nCount=1\r\nItem0=shoes\r\n";
  WriteFile(store.Path(), file);
  const StoredFormState state = store.Read(ScreenMetrics{1024, 768, 96}, FormPlacement{});
  EXPECT_FALSE(state.placed);
  EXPECT_FALSE(state.keywordItems.has_value());
  EXPECT_FALSE(state.linkItems.has_value());
  EXPECT_EQ(ReadFile(store.Path()), file);
}

struct CountCase {
  const char* count;
  std::size_t wantAtMost;  // entries in the list (0: the list is left alone)
};

class HistoryCount : public ::testing::TestWithParam<CountCase> {};

// A hostile Count must neither allocate billions of entries nor take long to read: the list
// holds at most one entry a key of the section and a bounded run of empty ones.
TEST_P(HistoryCount, StaysBounded) {
  TempDir dir;
  const SearchHistoryStore store(dir.Path().string());
  const std::string file = std::string("[Linkvane.comboKeyword_Items]\r\nCount=") + GetParam().count +
                           "\r\nItem0=shoes\r\nItem1=boots\r\n";
  WriteFile(store.Path(), file);
  const StoredFormState state = store.Read(ScreenMetrics{1024, 768, 96}, FormPlacement{});
  if (GetParam().wantAtMost == 0) {
    EXPECT_FALSE(state.keywordItems.has_value());
  } else {
    ASSERT_TRUE(state.keywordItems.has_value());
    EXPECT_LE(state.keywordItems->size(), GetParam().wantAtMost);
    ASSERT_GE(state.keywordItems->size(), 2u);
    EXPECT_EQ((*state.keywordItems)[0], "shoes");
    EXPECT_EQ((*state.keywordItems)[1], "boots");
  }
  EXPECT_EQ(ReadFile(store.Path()), file);
}

// Found by fuzzing: one stored item far out ("Item1999999999") used to stretch the list to
// reach it, two billion entries.
TEST(FileFaults, HistoryCountWithFarItemAllocatesWithoutBound) {
  TempDir dir;
  const SearchHistoryStore store(dir.Path().string());
  WriteFile(store.Path(),
            "[Linkvane.comboKeyword_Items]\r\nCount=2000000000\r\nItem0=shoes\r\nItem1999999999=x\r\n");
  const StoredFormState state = store.Read(ScreenMetrics{1024, 768, 96}, FormPlacement{});
  ASSERT_TRUE(state.keywordItems.has_value());
  EXPECT_LE(state.keywordItems->size(), 3u + 1024u);
  EXPECT_EQ(state.keywordItems->front(), "shoes");
}

INSTANTIATE_TEST_SUITE_P(Counts, HistoryCount,
                         ::testing::Values(CountCase{"2000000000", 3 + 1024},
                                           CountCase{"2147483647", 3 + 1024}, CountCase{"99999999999", 0},
                                           CountCase{"-5", 0}, CountCase{"-2147483648", 0},
                                           CountCase{"2", 2}));

}  // namespace
}  // namespace linkvane

namespace linkvane {
namespace {

// A save never swaps something that is not a regular file (a pipe here, a device such as
// /dev/full in the field) for a regular file.
TEST(FileFaults, SaveOverAPipeIsRefusedAndThePipeStays) {
  test::TempDir dir;
  const std::string fifo = (dir / "pipe.lkv").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ResultTable table;
  table.AppendRow("a.com");
  EXPECT_EQ(SaveResultsFile(fifo, table), "Unable to write to " + fifo);
  struct stat st {};
  ASSERT_EQ(stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace linkvane
