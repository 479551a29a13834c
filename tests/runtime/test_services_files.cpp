// Ini files and whole-file writes: exact names, bit-identical reals in any locale, garbage read
// as defaults, and files replaced whole or not at all (a full disk, a writer killed mid-write).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/ini.h"
#include "support/headless_run.h"
#include "support/test_game.h"

namespace fv {
namespace {

using testing::TempDir;
using Limits = std::numeric_limits<double>;

void write_raw(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Ini, MissingFileOpensEmptyAndWritesAreStoredOnClose) {
  TempDir dir;
  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "money", 42), 42);
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(fs.exists(dir.file("saves1.ini")));  // nothing written, nothing stored

  ini.open(dir.file("saves1.ini"));
  ini.write_real("global", "money", 7.5);
  ini.write_real("global", "money", 8.5);  // the later write wins
  ini.write_real("HERO", "lvl", 3);
  EXPECT_EQ(ini.read_real("global", "money", 0), 8.5);  // readable before the close
  EXPECT_TRUE(ini.close());
  EXPECT_EQ(fs.read(dir.file("saves1.ini")).value(), "[global]\nmoney=\"8.5\"\n[HERO]\nlvl=\"3\"\n");

  ini.open(dir.file("saves1.ini"));
  EXPECT_EQ(ini.read_real("global", "money", 0), 8.5);
  EXPECT_EQ(ini.read_real("HERO", "lvl", 0), 3);
  EXPECT_EQ(ini.read_real("HERO", "xp", -1), -1);
}

TEST(Ini, SectionAndKeyNamesMatchExactly) {
  TempDir dir;
  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("a.ini"));
  struct Entry {
    const char *section, *key;
    double value;
  };
  const Entry entries[] = {{"global", "wave", 1}, {"Global", "wave", 2}, {"global", "Wave", 3},
                           {"global", "wave2", 4}, {"global2", "wave", 5}, {"PET", "l20", 6}};
  for (const Entry& e : entries) ini.write_real(e.section, e.key, e.value);
  ini.close();
  ini.open(dir.file("a.ini"));
  for (const Entry& e : entries) EXPECT_EQ(ini.read_real(e.section, e.key, -1), e.value) << e.section << "/" << e.key;
  for (auto [s, k] : {std::pair{"GLOBAL", "wave"}, {"global", "WAVE"}, {"glob", "wave"}, {"global", "wav"}})
    EXPECT_EQ(ini.read_real(s, k, -1), -1) << s << "/" << k;
}

std::vector<double> awkward_reals() {
  std::vector<double> v = {0.0, -0.0, 1, -1, 0.1, 0.29, 1.0 / 3, -123.456, 2.5e-7, 1e300,
                           -1e300, 1e22, 9007199254740993.0, 0.6000000000000001, Limits::max(),
                           Limits::lowest(), Limits::min(), Limits::denorm_min(), -Limits::denorm_min(),
                           std::nextafter(Limits::min(), 0.0), 123456789012345680.0};
  // And a spread over every exponent: random bit patterns that are finite.
  std::mt19937_64 g(99);
  while (v.size() < 5000) {
    double d = std::bit_cast<double>(g());
    if (std::isfinite(d)) v.push_back(d);
  }
  return v;
}

void expect_round_trip(const std::vector<double>& values, const std::string& path) {
  FileSystem fs;
  IniFile ini(fs);
  ini.open(path);
  for (size_t i = 0; i < values.size(); ++i)
    ini.write_real("s" + std::to_string(i / 100), "k" + std::to_string(i), values[i]);
  ASSERT_TRUE(ini.close());
  ini.open(path);
  for (size_t i = 0; i < values.size(); ++i) {
    double got = ini.read_real("s" + std::to_string(i / 100), "k" + std::to_string(i), 12345);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(values[i]))
        << real_to_text(values[i]) << " came back as " << real_to_text(got);
  }
}

TEST(Ini, EveryFiniteRealReadsBackBitIdentical) {
  TempDir dir;
  expect_round_trip(awkward_reals(), dir.file("reals.ini"));
  // Shortest form: no digits beyond what the value needs.
  for (auto [v, text] : {std::pair{0.1, "0.1"}, {0.29, "0.29"}, {-0.0, "-0"}, {100.0, "100"},
                         {1e300, "1e+300"}, {Limits::max(), "1.7976931348623157e+308"}})
    EXPECT_EQ(real_to_text(v), text);
}

// A comma as the decimal mark and a dot between thousands, as in German.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(Ini, TheLocaleChangesNothing) {
  TempDir dir;
  const std::vector<double> values = {1.5, -0.25, 1234567.125, 1e-5, 0.1, Limits::max()};
  FileSystem fs;
  auto write_text = [&](const std::string& name) {
    IniFile ini(fs);
    ini.open(dir.file(name));
    for (size_t i = 0; i < values.size(); ++i) ini.write_real("global", "k" + std::to_string(i), values[i]);
    ini.close();
    return fs.read(dir.file(name)).value();
  };
  const std::string plain = write_text("c.ini");

  std::locale old_cpp = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::string old_c = std::setlocale(LC_ALL, nullptr);
  bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE.utf8");
  // The environment really is comma-decimal now, where streams and printf would show it.
  std::ostringstream os;
  os.imbue(std::locale());
  os << 1.5;
  EXPECT_EQ(os.str(), "1,5");
  if (german) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5");
  }

  EXPECT_EQ(write_text("de.ini"), plain);
  expect_round_trip(values, dir.file("de_round.ini"));
  IniFile ini(fs);
  ini.open(dir.file("c.ini"));
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(ini.read_real("global", "k" + std::to_string(i), 0), values[i]);
  // "1,5" is no number in the file's dialect, whatever the locale says.
  double v = 0;
  EXPECT_FALSE(text_to_real("1,5", v));

  std::setlocale(LC_ALL, old_c.c_str());
  std::locale::global(old_cpp);
  if (!german) GTEST_LOG_(INFO) << "no de_DE locale here: the C library's side was not exercised";
}

TEST(Ini, GarbageValuesReadAsTheDefault) {
  struct Case {
    const char* value;
    double want;  // -7 is the default
  };
  const Case cases[] = {
      {"\"1.5\"", 1.5},   {"2", 2},        {" \"3\" ", 3},      {"\" 4 \"", 4},    {"+5", 5},
      {"\"-6e2\"", -600}, {"\"1.5\"\r", 1.5},
      {"", -7},           {"\"\"", -7},    {"abc", -7},         {"1.5x", -7},      {"\"", -7},
      {"1,5", -7},        {"0x10", -7},    {"++1", -7},         {"+-1", -7},       {"1e999", -7},
      {"\"1\" 2", -7},    {"1 2", -7},     {"\"nan", -7},       {"--1", -7},       {".", -7},
  };
  TempDir dir;
  std::string text = "[s]\n";
  for (size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
  text += "no equals sign\n[broken\n=9\n\x01\x02\xff\n";
  write_raw(dir.file("g.ini"), text);
  FileSystem fs;
  IniFile ini(fs);
  ini.open(dir.file("g.ini"));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini.read_real("s", "k" + std::to_string(i), -7), cases[i].want) << "value " << cases[i].value;
}

TEST(Ini, ParsesItsDialectLeniently) {
  FileSystem fs;
  IniFile p(fs);
  p.parse("; comment\r\nloose=1\r\n[a]\r\n  x = \"1\"\r\n# note\r\n[b]\nx=\"2\"\n[a]\ny=\"3\"\nx=\"4\"");
  EXPECT_EQ(p.read_real("a", "x", 0), 4);  // a repeated key: the later line holds
  EXPECT_EQ(p.read_real("a", "y", 0), 3);  // a repeated section continues the first
  EXPECT_EQ(p.read_real("b", "x", 0), 2);
  EXPECT_EQ(p.read_real("", "loose", 0), 0);  // a key before any section belongs to none
  EXPECT_EQ(p.sections().size(), 2u);
}

// What a parsed file holds, as text() writes it back, and that every lookup finds exactly the
// value the sections hold.
TEST(Ini, RepeatsAndOddLinesKeepTheirMeaning) {
  struct Case {
    const char* text;
    const char* held;
  };
  const Case cases[] = {
      // A repeated key keeps its first place and takes the later value, even an unusable one.
      {"[a]\nx=1\ny=2\nx=3\n", "[a]\nx=3\ny=2\n"},
      {"[a]\nx=\"1\"\nx=junk\n", "[a]\nx=junk\n"},
      // A repeated section continues the first one in its place; its repeated keys as above.
      {"[a]\nx=1\n[b]\ny=2\n[a]\nz=3\nx=4\n[b]\n", "[a]\nx=4\nz=3\n[b]\ny=2\n"},
      // Names are taken as written between the brackets and before the '=' (blanks after the
      // key dropped); what follows ']' is ignored; the value is everything after the first '='.
      {"[ a ] tail\n\t k \t= v=w \n[]\n=5\n", "[ a ]\nk= v=w \n[]\n=5\n"},
      // A line without '=' or an unclosed section is skipped: the keys after it stay where they were.
      {"[a]\nno equals\n[broken\nx=1\n", "[a]\nx=1\n"},
      // Keys before any section belong to none; comments and blank lines are nothing.
      {"x=1\n; [c]\n  # y=2\n\n[a]\r\nz=3\r\n", "[a]\nz=3\n"},
      // Sections without keys are kept, in first-seen order.
      {"[b]\n[a]\n[b]\n", "[b]\n[a]\n"},
  };
  FileSystem fs;
  for (const Case& c : cases) {
    IniFile ini(fs);
    ini.parse(c.text);
    EXPECT_EQ(ini.text(), c.held) << c.text;
    for (const auto& [section, keys] : ini.sections())
      for (const auto& [key, value] : keys) {
        EXPECT_EQ(ini.find(section, key), &value) << c.text << section << "/" << key;
        EXPECT_TRUE(ini.has(section, key));
      }
  }
  // Writing into a parsed file: a known key changes in place, a new key joins the end of its
  // section wherever that stands, a new section goes last.
  IniFile ini(fs);
  ini.parse("[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n");
  ini.write_real("a", "x", 5);
  ini.write_real("a", "w", 6);
  ini.write_real("c", "v", 7);
  EXPECT_EQ(ini.text(), "[a]\nx=\"5\"\nz=3\nw=\"6\"\n[b]\ny=2\n[c]\nv=\"7\"\n");
  EXPECT_EQ(ini.find("a", "y"), nullptr);
  EXPECT_EQ(ini.find("", "x"), nullptr);
}

TEST(Ini, ALeadingByteOrderMarkIsSkipped) {
  const std::string plain = "[first]\nx=\"1\"\n[second]\ny=\"2\"\n";
  FileSystem fs;
  IniFile with(fs), without(fs);
  with.parse("\xEF\xBB\xBF" + plain);
  without.parse(plain);
  EXPECT_EQ(with.sections(), without.sections());
  EXPECT_EQ(with.read_real("first", "x", 0), 1);
  // Only at the very start: elsewhere the same bytes are text like any other.
  IniFile late(fs);
  late.parse(plain + "\xEF\xBB\xBF[third]\nz=\"3\"\n");
  EXPECT_EQ(late.read_real("third", "z", 0), 0);
}

// Plays a disk that fails in a chosen way under write_atomic.
class FaultyDisk : public FileSystem {
 public:
  // A folder's faults fail only the flush of a folder (after the rename): with EIO, or with
  // EINVAL, as a file system says that flushes no folder at all.
  enum class Fault { none, full_at_once, full_midway, zero_bytes, short_writes, sync_fails, folder_sync_fails,
                     folder_sync_unsupported };
  explicit FaultyDisk(Fault f) : fault_(f) {}

 protected:
  long write_some(int fd, const char* data, unsigned long n) override {
    switch (fault_) {
      case Fault::full_at_once: errno = ENOSPC; return -1;
      case Fault::full_midway:
        if (written_ >= 10) return errno = ENOSPC, -1;
        n = std::min<unsigned long>(n, 10 - written_);
        break;
      case Fault::zero_bytes: return 0;
      case Fault::short_writes: n = std::min<unsigned long>(n, 7); break;
      default: break;
    }
    long r = FileSystem::write_some(fd, data, n);
    if (r > 0) written_ += r;
    return r;
  }
  int sync(int fd) override {
    struct stat st{};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (fault_ == Fault::sync_fails || (folder && fault_ == Fault::folder_sync_fails)) return errno = EIO, -1;
    if (folder && fault_ == Fault::folder_sync_unsupported) return errno = EINVAL, -1;
    return FileSystem::sync(fd);
  }

 private:
  Fault fault_;
  long written_ = 0;
};

TEST(Files, AFailedWriteLeavesTheOldFileUntouchedAndSaysWhy) {
  using Fault = FaultyDisk::Fault;
  struct Case {
    Fault fault;
    const char* error;  // empty: the write works
  };
  const std::string old_text = "[global]\nmoney=\"1\"\n";
  const std::string new_text(30000, 'n');
  const std::string full = "No space left on device";
  for (Case c : {Case{Fault::none, ""}, Case{Fault::short_writes, ""}, Case{Fault::full_at_once, full.c_str()},
                 Case{Fault::full_midway, full.c_str()}, Case{Fault::zero_bytes, full.c_str()},
                 Case{Fault::sync_fails, "Input/output error"}}) {
    SCOPED_TRACE(int(c.fault));
    const bool ok = *c.error == 0;
    TempDir dir;
    std::string path = dir.file("saves1.ini");
    write_raw(path, old_text);
    // A file of that name is no business of the writer's: its sibling is its own.
    write_raw(dir.file("saves1.ini.tmp"), "someone else's");
    FaultyDisk disk(c.fault);
    EXPECT_EQ(disk.write_atomic(path, new_text), ok);
    EXPECT_EQ(disk.last_error(), c.error);
    EXPECT_EQ(disk.read(path).value(), ok ? new_text : old_text);
    EXPECT_EQ(disk.read(dir.file("saves1.ini.tmp")).value(), "someone else's");
    // No half-written sibling stays behind either.
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"saves1.ini", "saves1.ini.tmp"}));

    // The same through the ini file's close, which reports it.
    FaultyDisk disk2(c.fault);
    IniFile ini(disk2);
    ini.open(path);
    ini.write_real("global", "money", 2);
    EXPECT_EQ(ini.close(), ok);
    EXPECT_EQ(disk2.read(path).value(), ok ? "[global]\nmoney=\"2\"\n" : old_text);
  }
}

// A rename is kept only once its folder is on disk: a folder that fails its flush fails the write,
// reached by its path or through its held folder. One that flushes no folder at all is no fault.
TEST(Files, AFolderThatFailsItsFlushFailsTheWrite) {
  using Fault = FaultyDisk::Fault;
  for (bool placed : {false, true})
    for (auto [fault, error] : {std::pair{Fault::folder_sync_fails, "Input/output error"},
                                {Fault::folder_sync_unsupported, ""}}) {
      SCOPED_TRACE(std::string(placed ? "placed, " : "by path, ") + (*error ? error : "unsupported"));
      TempDir dir;
      const std::string path = dir.file("saves1.ini");
      write_raw(path, "old");
      FaultyDisk disk(fault);
      if (placed) {
        const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        disk.place({path, fd, "saves1.ini"});
        ::close(fd);
      }
      EXPECT_EQ(disk.write_atomic(path, "new"), *error == 0);
      EXPECT_EQ(disk.last_error(), error);
      // A write that asks for no flush flushes no folder either.
      EXPECT_TRUE(disk.write_atomic(path, "unflushed", Flush::none)) << disk.last_error();
      EXPECT_EQ(disk.read(path).value_or("none"), "unflushed");
    }
}

// Two games saving into one folder at once: each write has a sibling of its own, so a write that
// starts while another is under way tears neither.
class InterruptedDisk : public FileSystem {
 public:
  explicit InterruptedDisk(std::string path) : path(std::move(path)) {}
  std::string path;
  bool interrupted = false, other_ok = false;

 protected:
  long write_some(int fd, const char* data, unsigned long n) override {
    if (!interrupted) {
      interrupted = true;
      // Another process's write, whole, between two of this one's system calls.
      std::thread([this] { other_ok = FileSystem().write_atomic(path, "other"); }).join();
    }
    return FileSystem::write_some(fd, data, n);
  }
};

TEST(Files, WritersOfOnePathShareNoSibling) {
  TempDir dir;
  const std::string path = dir.file("saves1.ini");
  InterruptedDisk disk(path);
  EXPECT_TRUE(disk.write_atomic(path, "mine"));
  EXPECT_TRUE(disk.other_ok);
  EXPECT_EQ(disk.read(path).value(), "mine");  // the later rename wins, whole
  EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"saves1.ini"});
}

// A save kept elsewhere behind a link: both writes reach the link's end, the link stays, and an
// existing file keeps its mode.
TEST(Files, WritesGoThroughSymbolicLinks) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link in the save folder, what it holds
  };
  const std::vector<Case> cases = {
      {"absolute", {{"saves1.ini", "@/kept/saves1.ini"}}},
      {"relative", {{"saves1.ini", "../kept/saves1.ini"}}},
      {"a chain", {{"saves1.ini", "hop"}, {"hop", "@/kept/hop2"}, {"kept/hop2", "saves1.ini"}}},
      {"dangling", {{"saves1.ini", "../kept/new.ini"}}},
  };
  for (const Case& c : cases) {
    for (bool atomic : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (atomic ? ", replaced whole" : ", in place"));
      TempDir root;
      const std::string saves = root.file("saves"), kept = root.file("kept");
      ASSERT_EQ(::mkdir(saves.c_str(), 0755), 0);
      ASSERT_EQ(::mkdir(kept.c_str(), 0755), 0);
      const bool dangling = std::string(c.name) == "dangling";
      const std::string target = kept + (dangling ? "/new.ini" : "/saves1.ini");
      if (!dangling) {
        write_raw(target, "old");
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
      }
      for (const auto& [link, to] : c.links) {
        const std::string at = link.starts_with("kept/") ? root.file(link) : saves + "/" + link;
        const std::string text = to.starts_with("@") ? root.path() + to.substr(1) : to;
        ASSERT_EQ(::symlink(text.c_str(), at.c_str()), 0) << link;
      }
      const std::string path = saves + "/saves1.ini";
      FileSystem fs;
      ASSERT_TRUE(atomic ? fs.write_atomic(path, "new") : fs.write_in_place(path, "new")) << fs.last_error();
      struct stat st{};
      ASSERT_EQ(::lstat(path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode));
      EXPECT_EQ(fs.read(target).value(), "new");
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      if (!dangling) {
        EXPECT_EQ(st.st_mode & 0777, 0600u);
      }
      // Nothing left beside the link's end.
      std::vector<std::string> in_kept = {dangling ? "new.ini" : "saves1.ini"};
      if (c.links.size() > 1) in_kept.insert(in_kept.begin(), "hop2");
      EXPECT_EQ(files_in(kept), in_kept);
    }
  }
}

// A placed file is reached through its held folder, never through the path again: the folder
// moved keeps its files, what stands at the old path now is never touched, and a folder deleted
// is said as any failing write is.
TEST(Files, APlacedFileIsReachedThroughItsFolderWhereverTheFolderGoes) {
  TempDir dir;
  const std::string at = dir.file("s"), moved = dir.file("moved");
  std::filesystem::create_directory(at);
  write_raw(at + "/end.ini", "old");
  const int fd = ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  FileSystem fs;
  // The save links to end.ini; the kept copies stand beside it, anything in the folder.
  fs.place({at + "/saves1.ini", fd, "end.ini"});
  fs.place({at, fd, ""});
  std::filesystem::rename(at, moved);
  std::filesystem::create_directory(at);
  write_raw(at + "/saves1.ini", "another game's");
  write_raw(at + "/end.ini", "another game's");

  EXPECT_TRUE(fs.exists(at + "/saves1.ini"));
  EXPECT_EQ(fs.read(at + "/saves1.ini").value_or("none"), "old");
  EXPECT_TRUE(fs.write_atomic(at + "/saves1.ini", "atomic")) << fs.last_error();
  EXPECT_EQ(testing::file_text(moved + "/end.ini"), "atomic");
  EXPECT_TRUE(fs.write_in_place(at + "/saves1.ini", "in place")) << fs.last_error();
  EXPECT_EQ(testing::file_text(moved + "/end.ini"), "in place");
  EXPECT_TRUE(fs.write_atomic(at + "/saves1.ini.unread-1", "copy")) << fs.last_error();
  EXPECT_EQ(testing::file_text(moved + "/saves1.ini.unread-1"), "copy");
  EXPECT_FALSE(fs.exists(at + "/saves1.ini.unread-2"));
  // Files of other folders go by their path, as ever.
  EXPECT_TRUE(fs.write_atomic(dir.file("elsewhere.ini"), "x"));
  EXPECT_EQ(testing::file_text(dir.file("elsewhere.ini")), "x");
  EXPECT_EQ(testing::file_text(at + "/saves1.ini"), "another game's");
  EXPECT_EQ(testing::file_text(at + "/end.ini"), "another game's");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(at), {}), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(moved), {}), 2);

  // A link put at the end since the start is not followed out of the folder.
  std::filesystem::remove(moved + "/end.ini");
  std::filesystem::create_symlink(at + "/end.ini", moved + "/end.ini");
  EXPECT_FALSE(fs.write_in_place(at + "/saves1.ini", "through"));
  EXPECT_FALSE(fs.write_atomic(at + "/saves1.ini", "through"));
  EXPECT_EQ(fs.last_error(), "Not a regular file");
  EXPECT_FALSE(fs.read(at + "/saves1.ini"));
  EXPECT_EQ(testing::file_text(at + "/end.ini"), "another game's");

  std::filesystem::remove_all(moved);
  EXPECT_FALSE(fs.write_atomic(at + "/saves1.ini", "gone"));
  EXPECT_EQ(fs.last_error(), "No such file or directory");
  ::close(fd);
}

// The open descriptors of this process.
size_t open_descriptors() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// A place holds its folder by a descriptor of its own: the one it was given may be closed at
// once, and its own goes with it or with the place it replaced. A placed name is looked at as it
// is read: a link put there since is no file of the game's.
TEST(Files, APlaceHoldsItsFolderByADescriptorOfItsOwn) {
  TempDir dir;
  const std::string at = dir.file("s"), moved = dir.file("moved");
  std::filesystem::create_directory(at);
  write_raw(at + "/saves1.ini", "old");
  const size_t before = open_descriptors();
  {
    FileSystem fs;
    for (int twice = 0; twice < 2; ++twice) {
      const int fd = ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      fs.place({at + "/saves1.ini", fd, "saves1.ini"});
      fs.place({at, fd, ""});
      ::close(fd);
    }
    std::filesystem::rename(at, moved);
    EXPECT_EQ(fs.read(at + "/saves1.ini").value_or("none"), "old");
    EXPECT_TRUE(fs.write_atomic(at + "/saves1.ini", "new")) << fs.last_error();
    EXPECT_EQ(testing::file_text(moved + "/saves1.ini"), "new");
    EXPECT_TRUE(fs.exists(at + "/saves1.ini"));
    EXPECT_EQ(fs.regular_size(at + "/saves1.ini"), 3);

    std::filesystem::remove(moved + "/saves1.ini");
    write_raw(moved + "/elsewhere.ini", "elsewhere");
    std::filesystem::create_symlink("elsewhere.ini", moved + "/saves1.ini");
    EXPECT_FALSE(fs.exists(at + "/saves1.ini"));
    EXPECT_EQ(fs.regular_size(at + "/saves1.ini"), -1);
    EXPECT_TRUE(fs.stands(at + "/saves1.ini"));  // but something stands there
    EXPECT_FALSE(fs.stands(at + "/saves1.ini.unread-1"));
    EXPECT_EQ(open_descriptors(), before + 2);  // the file's place and the folder's
  }
  EXPECT_EQ(open_descriptors(), before);
  // A folder that cannot be held fails every write there, never falls back to the path.
  FileSystem fs;
  fs.place({dir.file("lost.ini"), 1 << 20, "lost.ini"});
  EXPECT_FALSE(fs.write_atomic(dir.file("lost.ini"), "x"));
  EXPECT_EQ(fs.last_error(), std::strerror(EBADF));
  EXPECT_FALSE(std::filesystem::exists(dir.file("lost.ini")));
}

// Places `p` while the descriptor table is full: no descriptor below the limit is free.
void place_with_a_full_table(FileSystem& fs, FilePlace p) {
  rlimit was{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
  const int lowest_free = ::fcntl(p.dir, F_DUPFD_CLOEXEC, 0);
  ASSERT_GE(lowest_free, 0);
  ::close(lowest_free);
  rlimit full = was;
  full.rlim_cur = static_cast<rlim_t>(lowest_free);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &full), 0);
  fs.place(std::move(p));
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &was), 0);
}

// A place whose folder could not be held (its descriptor not duplicated) fails every call there
// and says why, never by the path: a look there tells of a failure, not that nothing stands.
TEST(Files, APlaceWhoseFolderCouldNotBeHeldFailsEveryCallThereAndSaysWhy) {
  for (bool full_table : {false, true})
    for (bool folder : {false, true}) {
      SCOPED_TRACE(std::string(full_table ? "a full descriptor table, " : "no such descriptor, ") +
                   (folder ? "a folder's place" : "a file's place"));
      TempDir root;
      const std::string at = root.file("s"), path = at + "/saves1.ini", elsewhere = root.file("elsewhere.ini");
      std::filesystem::create_directory(at);
      write_raw(path, "old");
      write_raw(elsewhere, "elsewhere");
      FileSystem fs;
      const int fd = full_table ? ::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : 1 << 20;
      ASSERT_GE(fd, 0);
      const FilePlace place = folder ? FilePlace{at, fd, ""} : FilePlace{path, fd, "saves1.ini"};
      if (full_table) {
        place_with_a_full_table(fs, place);
        ::close(fd);
      } else {
        fs.place(place);
      }
      const int err = full_table ? EMFILE : EBADF;
      std::string out;
      // The reason a read or a look kept; a read that works elsewhere clears it for the next.
      auto why = [&] {
        const int kept = fs.last_read_errno();
        EXPECT_TRUE(fs.read_into(elsewhere, out));
        return kept;
      };
      EXPECT_FALSE(fs.read_into(path, out));
      EXPECT_EQ(why(), err);
      EXPECT_TRUE(fs.stands(path));  // unseen, not absent
      EXPECT_EQ(why(), err);
      EXPECT_FALSE(fs.exists(path));
      EXPECT_EQ(why(), err);
      EXPECT_EQ(fs.regular_size(path), -1);
      EXPECT_EQ(why(), err);
      EXPECT_FALSE(fs.write_atomic(path, "new"));
      EXPECT_EQ(fs.last_error(), std::strerror(err));
      EXPECT_FALSE(fs.write_in_place(path, "new"));
      EXPECT_EQ(fs.last_error(), std::strerror(err));
      EXPECT_EQ(files_in(at), std::vector<std::string>{"saves1.ini"});
      EXPECT_EQ(testing::file_text(path), "old");
    }
}

// A target whose name leaves the mark no room within NAME_MAX gets a sibling cut to fit, and the
// sibling still names it.
TEST(Files, ATargetsLongNameGetsASiblingThatFits) {
  TempDir dir;
  for (size_t length : {233u, 234u, 240u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    FileSystem fs;
    EXPECT_TRUE(fs.write_atomic(dir.file(name), "bytes")) << fs.last_error();
    EXPECT_EQ(testing::file_text(dir.file(name)), "bytes");
    const std::string sibling = std::string(sibling_stem(name)) + std::string(kPartialMark) + "AbC123";
    EXPECT_LE(sibling.size(), static_cast<size_t>(NAME_MAX));
    EXPECT_TRUE(std::string_view(name).starts_with(partial_target(sibling)));
    EXPECT_EQ(partial_target(sibling).size(), std::min<size_t>(length, NAME_MAX - 22));
  }
}

TEST(Files, WritingInPlaceLeavesExactlyTheNewBytesInTheSameFile) {
  const std::string longer(600, 'o'), shorter = "[global]\nmoney=\"2\"\n";
  const std::string binary("a\0b\nc\r\n\xff", 8);
  struct Case {
    const char* name;
    std::optional<std::string> before;  // none: no file yet
    std::string after;
  };
  for (const Case& c : {Case{"longer to shorter", longer, shorter}, Case{"shorter to longer", shorter, longer},
                        Case{"to nothing", shorter, ""}, Case{"bytes", longer, binary},
                        Case{"a new file", std::nullopt, shorter}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("saves1temp.ini");
    struct stat before{}, after{};
    if (c.before) {
      write_raw(path, *c.before);
      ASSERT_EQ(::stat(path.c_str(), &before), 0);
    }
    FileSystem fs;
    ASSERT_TRUE(fs.write_in_place(path, c.after));
    EXPECT_EQ(fs.read(path).value(), c.after);
    EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"saves1temp.ini"});  // no sibling
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    if (c.before) {
      EXPECT_EQ(after.st_ino, before.st_ino);  // overwritten, not replaced
    }
  }
}

TEST(Files, AFailedWriteInPlaceReportsItAndNeverWaitsForTheDisk) {
  using Fault = FaultyDisk::Fault;
  const std::string new_text(30000, 'n');
  for (auto [fault, ok] : {std::pair{Fault::none, true}, {Fault::short_writes, true}, {Fault::sync_fails, true},
                           {Fault::full_at_once, false}, {Fault::full_midway, false}, {Fault::zero_bytes, false}}) {
    TempDir dir;
    const std::string path = dir.file("saves1temp.ini");
    write_raw(path, "[global]\nmoney=\"1\"\n");
    FaultyDisk disk(fault);
    EXPECT_EQ(disk.write_in_place(path, new_text), ok) << int(fault);
    if (ok) {
      EXPECT_EQ(disk.read(path).value(), new_text) << int(fault);
    }
  }
}

// Neither writer ever puts a file in the place of a pipe or a device, however a link leads there:
// a link to /dev/null must never replace the machine's /dev/null.
TEST(Files, WritingRefusesWhatIsNoFileWithoutHanging) {
  TempDir dir;
  FileSystem fs;
  ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(dir.file("read_pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("pipe", dir.file("to_pipe").c_str()), 0);
  // Root would replace the machine's own device: it gets one of the test's instead.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod(dir.file("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  }
  ASSERT_EQ(::symlink(root ? "null" : "/dev/null", dir.file("device").c_str()), 0);
  // A pipe that someone reads: opening it succeeds, so only the check of the file type stops it.
  const int reader = ::open(dir.file("read_pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  struct Case {
    const char* name;
    const char *in_place, *replaced;  // why each writer refuses
  };
  const Case refused[] = {
      {"folder", "Is a directory", "Is a directory"},
      {"pipe", "No such device or address", "Not a regular file"},
      {"to_pipe", "No such device or address", "Not a regular file"},
      {"read_pipe", "Not a regular file", "Not a regular file"},
      {"device", "Not a regular file", "Not a regular file"},
      {"no/such/folder.ini", "No such file or directory", "No such file or directory"}};
  for (const Case& c : refused) {
    EXPECT_FALSE(fs.write_in_place(dir.file(c.name), "x")) << c.name;
    EXPECT_EQ(fs.last_error(), c.in_place) << c.name;
    EXPECT_FALSE(fs.write_atomic(dir.file(c.name), "x")) << c.name;
    EXPECT_EQ(fs.last_error(), c.replaced) << c.name;
  }
  char c;
  EXPECT_LE(::read(reader, &c, 1), 0);  // nothing went down the pipe
  ::close(reader);
  std::vector<std::string> names{"device", "folder", "pipe", "read_pipe", "to_pipe"};
  if (root) names.insert(names.begin() + 2, "null");
  EXPECT_EQ(files_in(dir.path()), names);
  struct stat st{};
  for (const char* kept : {"pipe", "read_pipe"}) {
    ASSERT_EQ(::lstat(dir.file(kept).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << kept;
  }
  ASSERT_EQ(::stat(dir.file("device").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(Files, ReadsAndBuffers) {
  TempDir dir;
  FileSystem fs;
  EXPECT_FALSE(fs.read(dir.file("missing.ini")));
  EXPECT_FALSE(fs.exists(dir.file("missing.ini")));
  EXPECT_FALSE(fs.read(dir.path()));  // a folder is no file
  EXPECT_FALSE(fs.exists(dir.path()));
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(fs.read(dir.file("pipe")));  // and a pipe does not hang the reader
  EXPECT_FALSE(fs.write_atomic(dir.file("no/such/folder.ini"), "x"));
  EXPECT_FALSE(fs.write_atomic(dir.path(), "x"));  // a folder is not replaced

  const std::string bytes("a\0b\nc\r\n\xff", 8);  // bytes, not text
  ASSERT_TRUE(fs.write_atomic(dir.file("temp.ini"), bytes));
  EXPECT_EQ(fs.read(dir.file("temp.ini")).value(), bytes);
  EXPECT_TRUE(fs.write_atomic(dir.file("empty.ini"), ""));
  EXPECT_EQ(fs.read(dir.file("empty.ini")).value(), "");

  auto buf = buffer_load(fs, dir.file("temp.ini"));
  ASSERT_TRUE(buf && buf->loaded);
  EXPECT_TRUE(buffer_save(fs, *buf, dir.file("copy.ini")));
  EXPECT_EQ(fs.read(dir.file("copy.ini")).value(), bytes);
  EXPECT_FALSE(buffer_load(fs, dir.file("missing.ini")));
  EXPECT_FALSE(buffer_save(fs, ByteBuffer{}, dir.file("copy.ini")));  // an empty buffer writes nothing
  EXPECT_EQ(fs.read(dir.file("copy.ini")).value(), bytes);
}

// A save padded or spoilt to any size is refused before it is read, so it cannot exhaust
// memory, and the reader says why; one at the bound is read whole. Sparse, so nothing is written.
TEST(Files, AFileOverTheReadBoundIsRefusedUnreadAndSaysWhy) {
  TempDir dir;
  FileSystem fs;
  const std::string path = dir.file("saves1.ini");
  struct Case {
    long long size;
    bool read;
  };
  for (const Case c : {Case{kMaxReadBytes, true}, Case{kMaxReadBytes + 1, false}, Case{64LL << 30, false}}) {
    SCOPED_TRACE(c.size);
    write_raw(path, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    std::string out = "stale";
    EXPECT_EQ(fs.read_into(path, out), c.read);
    EXPECT_EQ(out.size(), c.read ? static_cast<size_t>(c.size) : 0u);
    EXPECT_EQ(fs.last_read_error(), c.read ? "" : std::strerror(EFBIG));
  }
  std::string out;
  EXPECT_FALSE(fs.read_into(dir.file("missing.ini"), out));
  EXPECT_EQ(fs.last_read_error(), std::strerror(ENOENT));
}

// ~30 KB of save: 67 sections of 15 keys, every value differing between the two versions.
void write_version(IniFile& ini, int version) {
  for (int s = 0; s < 67; ++s)
    for (int k = 0; k < 15; ++k)
      ini.write_real("section" + std::to_string(s), "entry_key" + std::to_string(k),
                     version == 1 ? s * 1000.125 + k / 7.0 : -(s * 15 + k) * 1e10 / 3);
}

std::string version_text(int version) {
  FileSystem fs;
  IniFile ini(fs);
  write_version(ini, version);
  return ini.text();
}

// A slow disk: writes go out a kilobyte at a time with a pause between, so most kills land while
// bytes are still going out, the moment an in-place write would tear the file.
class SlowDisk : public FileSystem {
 protected:
  long write_some(int fd, const char* data, unsigned long n) override {
    ::usleep(100);
    return FileSystem::write_some(fd, data, std::min<unsigned long>(n, 1024));
  }
};

TEST(Files, AWriterKilledAtAnyMomentLeavesAWholeFile) {
  TempDir dir;
  const std::string path = dir.file("saves1.ini");
  const std::string v1 = version_text(1), v2 = version_text(2);
  ASSERT_NE(v1, v2);
  ASSERT_GT(v1.size(), 25000u);
  std::mt19937 g(2026);
  FileSystem fs;
  for (int round = 0; round < 20; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The writer: open, rewrite every key, close, in a tight loop, alternating versions.
      ::close(ready[0]);
      SlowDisk child_fs;
      for (long i = 0; i < 1'000'000 && ::getppid() == parent; ++i) {
        IniFile ini(child_fs);
        ini.open(path);
        write_version(ini, 1 + i % 2);
        if (!ini.close()) ::_exit(2);
        if (i == 0) (void)!::write(ready[1], "w", 1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    // From the second round on, kill only once the writer has stored at least one whole file.
    if (round > 0) {
      char c;
      ASSERT_EQ(::read(ready[0], &c, 1), 1);
    }
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<int>(0, 15000)(g));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed, status " << status;

    auto got = fs.read(path);
    if (!got) {
      ASSERT_EQ(round, 0) << "the file vanished";
      continue;
    }
    ASSERT_TRUE(*got == v1 || *got == v2) << "round " << round << ": a torn file of " << got->size() << " bytes";
    IniFile ini(fs);
    ini.open(path);
    EXPECT_EQ(ini.read_real("section66", "entry_key14", 0), *got == v1 ? 66 * 1000.125 + 14 / 7.0 : -(66 * 15 + 14) * 1e10 / 3);
  }
  // What the kills left is the writer's own, of a name the start-up sweep knows.
  for (const std::string& name : files_in(dir.path()))
    EXPECT_TRUE(name == "saves1.ini" || partial_name(name)) << name;
}

}  // namespace
}  // namespace fv
