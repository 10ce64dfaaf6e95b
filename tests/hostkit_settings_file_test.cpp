/*
 * Checks that settings saved as JSON come back the same, and that a damaged, oversized or
 * irregular file neither blocks the start nor is lost when it can be kept. The fixture gives each
 * test a scratch folder, a log and a SettingsFile; a test puts bytes or a special file at `file`,
 * calls load or save, then compares the returned map, the bytes on disk, the copies set aside and
 * the log. A second SettingsFile on the same path stands for a fresh start, so nothing the first
 * one remembers can help it. Where entries that are not settings must survive a save, a load comes
 * first.
 */
#include "hosts/common/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>

#include "hosts/common/atomic_file.h"
#include "scratch_folder.h"

namespace silabeo {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;

// Counts lines, not occurrences, so a result of 1 means the message was logged on a single line.
int logged(const Log& log, const std::string& piece) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(piece) != std::string::npos ? 1 : 0;
  return n;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The order of these members matters: `file` is built from `folder`, and `settings` from `file`
  // and `log`, so each must be initialised before the one that uses it.
  ScratchFolder folder;
  Log log;
  std::filesystem::path file = folder / "data" / "settings.json";
  SettingsFile settings{file, log};

  // Asks AtomicFile which names are its own temporaries rather than repeating the pattern here.
  // The data folder must already exist, because directory_iterator throws on a missing one; the
  // callers have all saved before.
  int temporaries() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
      n += AtomicFile::isTemporaryOf(file, e.path()) ? 1 : 0;
    return n;
  }

  // Gives the contents in the order of setAside(), which the tests below expect to run from oldest
  // to newest.
  std::vector<std::string> setAsideBytes() const {
    std::vector<std::string> out;
    for (const auto& p : settings.setAside()) out.push_back(readFile(p));
    return out;
  }
};

TEST_F(SettingsFileTest, WhatIsSavedIsReadBack) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
  // negating it would give a wider type. The quotes and the newline must be escaped in JSON, and
  // the empty string must come back as a stored value, not as a missing key.
  SettingsData data{{"estrellas", 3},
                    {"negativo", -2147483647 - 1},
                    {"nombre", std::string("Ñandú \"ñ\"\n")},
                    {"vacio", std::string()}};
  ASSERT_TRUE(settings.save(data));
  EXPECT_EQ(SettingsFile(file, log).load(), data);
  EXPECT_EQ(temporaries(), 0);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFileTest, NoFileReadsAsEmptyWithoutComplaint) {
  EXPECT_TRUE(settings.load().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFileTest, BrokenFilesAreEachKeptUnderTheirOwnNameAndReadAsEmpty) {
  // The explicit lengths keep the NUL bytes, at which a string built from the bare literal would
  // end. In the last case 16 valid bytes stand before the NUL, so a reader that stopped there
  // would wrongly accept the file.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", "{\"estrellas\": 3, \"nombre\": \"An"},
      {"empty", ""},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12)},
      {"not an object", "[1, 2, 3]"},
      {"a NUL byte after a valid front", std::string("{\"cantidad\": 11}\0{\"x\": ", 24)},
  };
  std::vector<std::string> expected;
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    log.clear();
    writeFile(file, bytes);
    EXPECT_TRUE(settings.load().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    expected.push_back(bytes);
    EXPECT_EQ(setAsideBytes(), expected);  // the earlier broken files are all still there
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    // The message has to name the copy just made, the last in the list, so that someone reading
    // the log can find the file.
    EXPECT_NE(log.lines()[0].text.find(settings.setAside().back().string()), std::string::npos);
  }
}

TEST_F(SettingsFileTest, OnlyTheNewestFewBrokenFilesAreKept) {
  std::vector<std::string> all;
  for (int i = 1; i <= 8; ++i) {
    // The missing closing brace makes the file unreadable as JSON, and the number tells the copies
    // apart.
    all.push_back("{\"roto\": " + std::to_string(i));
    writeFile(file, all.back());
    EXPECT_TRUE(settings.load().empty());
  }
  // Of rounds 1 to 8 this leaves 4 to 8, oldest first.
  std::vector<std::string> newest(all.end() - 5, all.end());
  EXPECT_EQ(setAsideBytes(), newest);
}

// Things in the settings file's place that must not hold up the start, nor be read whole.
TEST_F(SettingsFileTest, WhatIsNotAFileOfSaneSizeIsSetAsideWithoutBlocking) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
  };
  // Valid JSON followed by blanks: only its length, 8 bytes over the bound, can be the reason to
  // refuse it.
  const std::string big = "{\"a\": 1}" + std::string(SettingsFile::kMostBytes, ' ');
  const Case cases[] = {
      {"a pipe nobody writes to", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is a pipe"},
      {"a folder", [&] { std::filesystem::create_directories(file); }, "is a folder"},
      {"an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "is a device"},
      {"a valid file beyond the bound", [&] { writeFile(file, big); }, "more than the 1048576"},
  };
  // Neither mkfifo nor create_symlink makes the parent folder.
  std::filesystem::create_directories(file.parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    c.make();
    EXPECT_TRUE(settings.load().empty());
    // A plain exists(file) would follow the link to /dev/zero; symlink_status asks about the entry
    // in the folder, which is what must be gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_EQ(logged(log, c.said), 1);
    EXPECT_EQ(logged(log, "starting with no settings"), 1);
    ASSERT_TRUE(settings.save({{"cantidad", 1}}));  // and the next save makes a good file there
    EXPECT_EQ(SettingsFile(file, log).load(), (SettingsData{{"cantidad", 1}}));
    // The next case needs the path free: mkfifo, create_symlink and create_directories all fail
    // where a regular file stands.
    std::filesystem::remove(file);
  }
}

TEST_F(SettingsFileTest, AFileOfExactlyTheBoundIsRead) {
  std::string body = "{\"a\": 1}";
  // The blanks bring the file to exactly kMostBytes, the largest size that must still be read.
  writeFile(file, body + std::string(SettingsFile::kMostBytes - body.size(), ' '));
  EXPECT_EQ(settings.load(), (SettingsData{{"a", 1}}));
}

// A publisher's file may hold switches written as true/false, and notes of their own.
TEST_F(SettingsFileTest, KeysThatAreNotSettingsComeBackExactlyAfterASave) {
  const std::string original = R"({
  "a": 1, "b": "dos", "c": 1.5, "gate.off": true, "ads.fail": false,
  "e": [1, {"x": null}], "f": 99999999999, "g": null, "h": 123456789012345678901234567890,
  "nota": {"quien": "Ana", "cuando": "2026-01-01"}, "u": "\u00f1"
})";
  writeFile(file, original);
  SettingsData read = settings.load();
  EXPECT_EQ(read, (SettingsData{{"a", 1},
                                {"b", std::string("dos")},
                                {"gate.off", 1},
                                {"ads.fail", 0},
                                {"u", std::string("ñ")}}));
  // The booleans were read as the integers 1 and 0, and getFlag has to understand them in that
  // form.
  EXPECT_TRUE(Settings(read, {}).getFlag("gate.off"));
  EXPECT_FALSE(Settings(read, {}).getFlag("ads.fail"));
  EXPECT_EQ(log.lines().size(), 6u);  // c, e, f, g, h, nota: each said once

  SettingsData next = read;
  next["cantidad"] = 1;
  next["ads.fail"] = 1;
  ASSERT_TRUE(settings.save(next));
  std::string saved = readFile(file);
  for (const char* kept : {R"("c": 1.5)", R"("gate.off": true)", R"("e": [1, {"x": null}])", R"("f": 99999999999)",
                           R"("g": null)", R"("h": 123456789012345678901234567890)",
                           R"("nota": {"quien": "Ana", "cuando": "2026-01-01"})", R"("u": "\u00f1")",
                           R"("ads.fail": 1)", R"("cantidad": 1)"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved;

  // A second save from a fresh start keeps them too, and the app's own values are read back.
  SettingsFile again(file, log);
  EXPECT_EQ(again.load(), next);
  ASSERT_TRUE(again.save(next));
  // Saving the same values again must give the same bytes, or the file would drift a little with
  // each start.
  EXPECT_EQ(readFile(file), saved);
}

TEST_F(SettingsFileTest, AValueTheAppWritesReplacesWhatWasNotASetting) {
  // 2.5 is no integer setting, so load leaves it out, yet its key is still in the file: the app's
  // own value must take its place rather than add a second "cantidad".
  writeFile(file, R"({"cantidad": 2.5, "otra": [1]})");
  EXPECT_TRUE(settings.load().empty());
  ASSERT_TRUE(settings.save({{"cantidad", 3}}));
  EXPECT_EQ(readFile(file), "{\n  \"cantidad\": 3,\n  \"otra\": [1]\n}\n");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldSettingsAndSaysWhy) {
  ASSERT_TRUE(settings.save({{"estrellas", 1}}));
  std::string before = readFile(file);
  // The disk takes no more than a few bytes: as if it filled up before the rename.
  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with EFBIG instead, the "File too large" looked for below.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = was;
  // Only the soft limit is lowered, since a process may raise that again up to the hard one
  // without privileges.
  tiny.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  bool saved = settings.save({{"estrellas", 2}});
  // The limit holds for the whole process, so it is lifted before the first check; otherwise it
  // would also hit whatever the test program writes to files after this.
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 1}}));
  EXPECT_EQ(logged(log, "the stored settings are unchanged"), 1);
  EXPECT_EQ(logged(log, "File too large"), 1);
  EXPECT_EQ(temporaries(), 0);
}

TEST_F(SettingsFileTest, ASaveLargerThanTheReadLimitIsRefusedAndTheOldFileKept) {
  // A compact file just under the bound, which the saved form (one key a line) would outgrow.
  std::string compact = "{";
  // Each entry takes at most 11 bytes here, so stopping 40 short of the bound leaves the file
  // under it. The saved form adds about 4 bytes a key (newline, two blanks, one after the colon),
  // which over some 96,000 keys goes far past the bound.
  for (int i = 0; compact.size() < SettingsFile::kMostBytes - 40; ++i)
    compact += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
  compact += "}";
  writeFile(file, compact);
  SettingsData data = settings.load();
  ASSERT_FALSE(data.empty());
  data["cantidad"] = 3;
  EXPECT_FALSE(settings.save(data));
  EXPECT_EQ(readFile(file), compact);
  EXPECT_EQ(logged(log, "not saved, the stored settings are unchanged"), 1);
  // One fewer, because "cantidad" was added in memory only and the refused save never stored it.
  EXPECT_EQ(SettingsFile(file, log).load().size(), data.size() - 1) << "read back whole at the next start";
}

TEST_F(SettingsFileTest, StaleTemporaryFilesFromACrashAreIgnoredThenCleared) {
  ASSERT_TRUE(settings.save({{"estrellas", 1}}));
  std::filesystem::path stale = file.string() + ".tmp-00000000deadbeef";
  writeFile(stale, "{\"estrellas\": 9");  // a write cut off before its rename, an hour ago
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  // The load comes before the save that clears the stale file, so this shows that a leftover
  // temporary is not read in place of the settings; its 9 would give it away.
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 1}}));
  ASSERT_TRUE(settings.save({{"estrellas", 2}}));
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 2}}));
  EXPECT_EQ(temporaries(), 0);
}

// Someone who can write the data folder plants links where temporary files were once made:
// a save writes neither through them nor next to what they point at.
TEST_F(SettingsFileTest, ASaveNeverWritesThroughALinkInTheFolder) {
  ScratchFolder outside;
  std::filesystem::create_directories(file.parent_path());
  writeFile(outside / "victim", "untouched");
  for (const char* name : {".tmp", ".tmp-0000000000000000"})
    std::filesystem::create_symlink(outside / "victim", file.string() + name);
  ASSERT_TRUE(settings.save({{"estrellas", 4}}));
  EXPECT_EQ(readFile(outside / "victim"), "untouched");
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 4}}));
  // Had the save used a planted link as its temporary, the rename would have moved the link itself
  // into the settings file's place.
  EXPECT_FALSE(std::filesystem::is_symlink(file));
}

}  // namespace
}  // namespace silabeo
