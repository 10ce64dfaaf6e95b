// The list of settings keys is the one home of what each setting is: README's table says the
// same, and no code reads or writes a key that is not on it.
#include "engine/settings_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace silabeo {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = SILABEO_SOURCE_DIR;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string shownKey(const SettingKey& k) {
  std::string key = k.key;
  if (!key.empty() && key.back() == '.') key += kSettingNamePlaceholder;
  return "`" + key + "`";
}

std::string rowOf(const SettingKey& k) {
  return "| " + shownKey(k) + " | " + k.absent + " | " + k.meaning + " |";
}

// The rows of the README's table of settings, as written.
std::vector<std::string> readmeRows() {
  std::istringstream in(readAll(kSource / "README.md"));
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "| Key | Default | What it is |") {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.empty() || line[0] != '|') break;
    rows.push_back(line);
  }
  return rows;
}

TEST(SettingsKeys, TheReadmeTableIsTheList) {
  std::vector<std::string> expected;
  for (const SettingKey& k : kSettingKeys) expected.push_back(rowOf(k));
  std::vector<std::string> rows = readmeRows();
  std::string wanted;
  for (const auto& r : expected) wanted += r + "\n";
  EXPECT_EQ(rows, expected) << "README.md's table of settings should read:\n| Key | Default | What it is |\n|---|---|---|\n"
                            << wanted;
}

TEST(SettingsKeys, KeysAreOneEach) {
  std::set<std::string> seen;
  for (const SettingKey& k : kSettingKeys) EXPECT_TRUE(seen.insert(k.key).second) << k.key;
}

// A key written straight into a call, not through the list, is still on the list.
TEST(SettingsKeys, EveryKeyTheCodeNamesIsListed) {
  std::set<std::string> listed;
  for (const SettingKey& k : kSettingKeys) listed.insert(k.key);
  const std::regex call(R"re(\b(getString|getInt|getFlag|setInt|setString|setting)\(\s*"([^"]*)")re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
    std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    std::string text = readAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
      EXPECT_TRUE(listed.count((*it)[2].str())) << entry.path() << " uses the unlisted setting " << (*it)[2].str();
  }
  EXPECT_GT(files, 50) << "the sources were not found";
}

}  // namespace
}  // namespace silabeo
