// Log lines name who wrote them: every line the developers added starts with its class name
// ("SettingsFile: ..."), so a log is read the same way whichever part wrote it. The game's
// own lines (short Spanish words, the ad manager's English sentences) are written as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kGameLines = {
    "ok", "entre", "mal", "mal no hago nada", "sumo intento", "chocando",
    "Loading bannerView", "Loading the interstitial ad.", "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ", "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ", "Showing interstitial ad.",
    "Interstitial ad is not ready yet.",
};

std::string folded(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(LogStyle, EveryLineTheDevelopersAddedStartsWithItsClassName) {
  // A log call whose text starts with a literal: log.info("..."), app().log().error(std::string("...") ...
  const std::regex call(R"re(\b(?:log\(\)|log_|log)\s*(?:\.|->)\s*(?:info|error)\(\s*(?:std::string\()?"((?:[^"\\]|\\.)*)")re");
  const std::regex named(R"(^([A-Za-z][A-Za-z0-9_]*): )");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SILABEO_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    std::string stem = entry.path().stem().string();
    for (std::sregex_iterator it(body.begin(), body.end(), call), end; it != end; ++it) {
      std::string line = (*it)[1].str();
      if (kGameLines.count(line)) continue;
      std::smatch m;
      bool ok = std::regex_search(line, m, named) && folded(m[1].str()) == folded(stem);
      EXPECT_TRUE(ok) << entry.path().lexically_relative(SILABEO_SOURCE_DIR).string() << ": \"" << line
                      << "\" should start with \"<its class name>: \" (here the file's class, " << stem << ")";
    }
  }
  EXPECT_GT(files, 50) << "the sources were not found";
}

}  // namespace
