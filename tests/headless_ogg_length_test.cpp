// How long a sound plays, read from its Ogg Vorbis pages, and the lengths of the shipped clips.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/common/assets_folder.h"
#include "hosts/common/clip_lengths.h"
#include "hosts/common/ogg_length.h"

namespace silabeo {
namespace {

// Puts the low byte first, as Ogg and Vorbis store their numbers: le(22050, 4), which is 0x5622,
// gives the bytes 22 56 00 00.
std::string le(std::uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// One Ogg page holding one packet.
std::string page(std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
  // The zero bytes are added one by one because appending a literal would stop at its first zero.
  // Sequence number and checksum stay zero, so these pages suit a reader that does not verify the
  // checksum.
  std::string p = "OggS";
  p += '\0';
  p += '\0';
  p += le(granule, 8) + le(serial, 4) + le(0, 4) + le(0, 4);
  p += static_cast<char>(1);
  // A single length byte describes the packet, so it must stay under 255 bytes; in Ogg, 255 means
  // the packet goes on in another segment.
  p += static_cast<char>(packet.size());
  return p + packet;
}

// The rate sits at offset 12, after the type byte, six letters of codec, the version and the
// channel count. A codec name of another length would shift it.
std::string identification(std::uint32_t rate, const std::string& codec = "vorbis") {
  return std::string(1, '\x01') + codec + le(0, 4) + std::string(1, '\x01') + le(rate, 4) + std::string(14, '\0');
}

// All bits set is Ogg's mark for a page on which no packet ends, so it is no position to divide by
// the rate.
constexpr std::uint64_t kUnset = ~std::uint64_t{0};

TEST(OggLength, LastGranuleOverTheSampleRate) {
  struct Case {
    const char* what;
    std::string file;
    std::optional<float> seconds;
  };
  // This page is 28 bytes of header and 30 of packet. Cut at 40 bytes, it keeps 12 bytes of packet
  // and ends just before the rate.
  const std::string head = page(0, 7, identification(22050));
  const Case cases[] = {
      {"two seconds", head + page(22050, 7, "audio") + page(44100, 7, "audio"), 2.0f},
      {"an unset last granule", head + page(11025, 7, "audio") + page(kUnset, 7, "audio"), 0.5f},
      {"another stream's page last", head + page(22050, 7, "audio") + page(999999, 8, "audio"), 1.0f},
      {"only the header", head, 0.0f},
      {"no Ogg at all", std::string(200, 'x'), std::nullopt},
      {"not Vorbis", page(0, 7, identification(48000, "opusxx")) + page(48000, 7, "audio"), std::nullopt},
      {"a rate of zero", page(0, 7, identification(0)) + page(48000, 7, "audio"), std::nullopt},
      {"cut inside the header", head.substr(0, 40), std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto got = OggLength::ofBytes(c.file, c.file);
    ASSERT_EQ(got.has_value(), c.seconds.has_value());
    if (got) {
      EXPECT_FLOAT_EQ(*got, *c.seconds);
    }
  }
}

std::filesystem::path assets() { return SILABEO_ASSETS_DIR; }

TEST(OggLength, ReadsAFileByItsFirstAndLastPages) {
  auto dir = std::filesystem::temp_directory_path() /
             ("silabeo_ogg_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  std::string body = page(0, 3, identification(8000));
  // The last page stands at sample 40 * 4000 = 160000, which at 8000 a second is 20 seconds.
  for (int i = 1; i <= 40; ++i) body += page(static_cast<std::uint64_t>(i) * 4000, 3, std::string(250, 'a'));
  { std::ofstream(dir / "largo.ogg", std::ios::binary) << body; }
  auto got = OggLength::ofFile(dir / "largo.ogg");
  ASSERT_TRUE(got.has_value());
  EXPECT_FLOAT_EQ(*got, 20.0f);
  EXPECT_FALSE(OggLength::ofFile(dir / "no_existe.ogg").has_value());
  std::filesystem::remove_all(dir);
}

TEST(ClipLengths, TheShippedClipsByTheNamesTheGameAsksFor) {
  Log log;
  auto found = AssetsFolder::find({assets().string(), "", SILABEO_BINARY, {}}, log);
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(std::filesystem::equivalent(*found, assets()));
  auto lengths = ClipLengths::read(*found);
  // Spoken clips through the manifest (name and file differ for syllables), sounds by file.
  for (const char* clip : {"pregunta_cuenta", "intro_cuenta", "pez_silabas", "bien1", "ce", "mal", "aplauso"}) {
    // Checked before the reads below, since operator[] would add a missing name with length zero.
    ASSERT_TRUE(lengths.count(clip)) << clip;
    EXPECT_GT(lengths[clip], 0.1f) << clip;
    EXPECT_LT(lengths[clip], 15.0f) << clip;
  }
  EXPECT_NEAR(lengths["mal"], 0.5f, 0.1f);
  EXPECT_NEAR(lengths["aplauso"], 2.2f, 0.1f);
  EXPECT_GT(lengths["mariposa_silabas"], lengths["pez_silabas"]) << "four syllables take longer than one";
}

}  // namespace
}  // namespace silabeo
