// Clip lengths read from Ogg headers (as every host times its scenes) against the reference
// Vorbis decoder, and the desktop's lengths against a headless run's for the same folder.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "hosts/common/clip_files.h"
#include "hosts/common/clip_lengths.h"
#include "hosts/common/ogg_length.h"
#include "hosts/sdl/asset_check.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedClips() {
  std::vector<fs::path> out;
  for (const char* dir : {"voices", "sounds"})
    for (const auto& e : fs::directory_iterator(fs::path(SILABEO_SHIPPED_ASSETS) / dir))
      if (e.path().extension() == ".ogg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Seconds of sound that libvorbisfile decodes from the whole file; negative when it cannot.
double decodedSeconds(const fs::path& file) {
  OggVorbis_File f;
  if (ov_fopen(file.c_str(), &f) != 0) return -1;
  long rate = ov_info(&f, -1)->rate;
  int channels = ov_info(&f, -1)->channels;
  char buf[8192];
  int section = 0;
  long bytes = 0, n = 0;
  while ((n = ov_read(&f, buf, sizeof buf, 0, 2, 1, &section)) > 0) bytes += n;
  ov_clear(&f);
  return n < 0 ? -1 : static_cast<double>(bytes) / 2.0 / channels / static_cast<double>(rate);
}

TEST(ClipLength, TheOggHeadersTellWhatTheDecoderPlaysForEveryShippedClip) {
  auto clips = shippedClips();
  ASSERT_GT(clips.size(), 150u);
  for (const fs::path& file : clips) {
    SCOPED_TRACE(file.filename().string());
    auto fromHeaders = OggLength::ofFile(file);
    ASSERT_TRUE(fromHeaders.has_value());
    double decoded = decodedSeconds(file);
    ASSERT_GT(decoded, 0);
    EXPECT_NEAR(*fromHeaders, decoded, 1e-4);  // to the sample, give or take float rounding
  }
}

TEST(ClipLength, TheDesktopAndAHeadlessRunReadTheSameLengthsFromAnOddlySavedManifest) {
  testing::useDummyDrivers();
  testing::ScratchFolder folder;
  fs::path assets = folder / "assets";
  fs::path shipped = SILABEO_SHIPPED_ASSETS;
  fs::create_directories(assets / "voices");
  fs::create_directories(assets / "sounds");
  fs::copy_file(shipped / "sounds/mal.ogg", assets / "voices/corto.ogg");
  fs::copy_file(shipped / "sounds/aplauso.ogg", assets / "voices/largo.ogg");
  fs::copy_file(shipped / "sounds/bien.ogg", assets / "sounds/bien.ogg");
  testing::writeFile(assets / "voices.tsv",
                     "\xEF\xBB\xBF"
                     "primero\tcorto\tPrimero\r\n"
                     "sin_texto\tlargo\r\n"
                     "doble\tlargo\tDoble\r\n"
                     "doble\tcorto\tDoble otra vez\r\n");
  std::map<std::string, float> desktop;
  missingOrBrokenAssets({}, {"primero", "sin_texto", "doble", "bien"}, assets.string(), "", &desktop);
  auto headless = ClipLengths::read(assets);
  EXPECT_EQ(desktop.size(), 4u);
  EXPECT_EQ(headless, desktop);
}

}  // namespace
}  // namespace silabeo
