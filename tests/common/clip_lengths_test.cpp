// Clip lengths as a headless run reads them: through the one voices.tsv reader, whatever
// editor last saved the manifest.
#include "hosts/common/clip_lengths.h"

#include <gtest/gtest.h>

#include "hosts/common/ogg_length.h"
#include "scratch_folder.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::writeFile;

const fs::path kShipped = SILABEO_SHIPPED_ASSETS;

TEST(ClipLengths, AByteOrderMarkCrLineEndsAndATwiceListedNameChangeNoLength) {
  ScratchFolder t;
  fs::path assets = t / "assets";
  fs::create_directories(assets / "voices");
  fs::create_directories(assets / "sounds");
  fs::copy_file(kShipped / "sounds/mal.ogg", assets / "voices/corto.ogg");
  fs::copy_file(kShipped / "sounds/aplauso.ogg", assets / "voices/largo.ogg");
  fs::copy_file(kShipped / "sounds/bien.ogg", assets / "sounds/bien.ogg");
  writeFile(assets / "voices.tsv",
            "\xEF\xBB\xBF"
            "primero\tcorto\tPrimero\r\n"
            "sin_texto\tlargo\r\n"
            "doble\tlargo\tDoble\r\n"
            "doble\tcorto\tDoble otra vez\r\n"
            "roto\r\n");
  Log log;
  auto lengths = ClipLengths::read(assets, log);
  float shortOne = *OggLength::ofFile(assets / "voices/corto.ogg");
  float longOne = *OggLength::ofFile(assets / "voices/largo.ogg");
  ASSERT_LT(shortOne + 1, longOne);
  std::map<std::string, float> want{{"primero", shortOne},
                                    {"sin_texto", longOne},
                                    {"doble", longOne},  // the first line of a name counts
                                    {"bien", *OggLength::ofFile(assets / "sounds/bien.ogg")}};
  EXPECT_EQ(lengths, want);
  // The twice-listed name and the line with no file are named in the log, nothing else.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].text.find("line 4"), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[1].text.find("line 5"), std::string::npos) << log.lines()[1].text;
}

TEST(ClipLengths, TheShippedManifestNamesAClipForEveryLine) {
  Log log;
  auto lengths = ClipLengths::read(kShipped, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  EXPECT_GT(lengths.size(), 150u);
  for (const auto& [clip, seconds] : lengths) {
    EXPECT_GT(seconds, 0.05f) << clip;
    EXPECT_LT(seconds, 20.0f) << clip;
  }
}

}  // namespace
}  // namespace silabeo
