#include "hosts/common/settings_file.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace silabeo {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;

int logged(const Log& log, const std::string& piece) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(piece) != std::string::npos ? 1 : 0;
  return n;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  Log log;
  std::filesystem::path file = folder / "data" / "settings.json";
  SettingsFile settings{file, log};
};

TEST_F(SettingsFileTest, WhatIsSavedIsReadBack) {
  SettingsData data{{"estrellas", 3},
                    {"negativo", -2147483647 - 1},
                    {"nombre", std::string("Ñandú \"ñ\"\n")},
                    {"vacio", std::string()}};
  ASSERT_TRUE(settings.save(data));
  EXPECT_EQ(SettingsFile(file, log).load(), data);
  EXPECT_FALSE(std::filesystem::exists(settings.temporaryPath()));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFileTest, NoFileReadsAsEmptyWithoutComplaint) {
  EXPECT_TRUE(settings.load().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsFileTest, BrokenFilesAreSetAsideAndReadAsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", "{\"estrellas\": 3, \"nombre\": \"An"},
      {"empty", ""},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12)},
      {"not an object", "[1, 2, 3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    std::filesystem::remove(settings.setAsidePath());
    writeFile(file, c.bytes);
    EXPECT_TRUE(settings.load().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(settings.setAsidePath()), c.bytes);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(settings.setAsidePath().string()), std::string::npos);
  }
}

TEST_F(SettingsFileTest, ValuesOfOtherKindsAreLeftOutOneByOne) {
  writeFile(file, R"({"a": 1, "b": "dos", "c": 1.5, "d": true, "e": [1], "f": 99999999999, "g": null})");
  SettingsData expected{{"a", 1}, {"b", std::string("dos")}};
  EXPECT_EQ(settings.load(), expected);
  EXPECT_EQ(log.lines().size(), 5u);
  EXPECT_TRUE(std::filesystem::exists(file));  // a good file with odd values is not set aside
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldSettings) {
  ASSERT_TRUE(settings.save({{"estrellas", 1}}));
  std::string before = readFile(file);
  // The temporary file cannot be made: as if the disk failed before the rename.
  std::filesystem::create_directories(settings.temporaryPath());
  EXPECT_FALSE(settings.save({{"estrellas", 2}}));
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 1}}));
  EXPECT_TRUE(logged(log, "the stored settings are unchanged") > 0);
}

TEST_F(SettingsFileTest, AStaleTemporaryFileFromACrashIsIgnoredThenReplaced) {
  ASSERT_TRUE(settings.save({{"estrellas", 1}}));
  writeFile(settings.temporaryPath(), "{\"estrellas\": 9");  // a write cut off before its rename
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 1}}));
  ASSERT_TRUE(settings.save({{"estrellas", 2}}));
  EXPECT_EQ(settings.load(), (SettingsData{{"estrellas", 2}}));
  EXPECT_FALSE(std::filesystem::exists(settings.temporaryPath()));
}

}  // namespace
}  // namespace silabeo
