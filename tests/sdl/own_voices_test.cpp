// The desktop's own-voice folder: a kept take is a WAV under the clip's file name, listed as
// recorded and found before the shipped voice; removing it brings the shipped voice back.
// The microphone is SDL's audio capture.
#include <gtest/gtest.h>

#include "hosts/sdl/microphone.h"
#include "hosts/common/own_voices.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;

TEST(OwnVoices, AKeptTakeIsFoundFirstAndRemovingItBringsBackTheShippedVoice) {
  ScratchFolder folder;
  Log log;
  testing::writeFile(folder / "assets/voices.tsv", "ma\tsil_ma\tma\ncebra\tcebra\tCebra\n");
  VoiceManifest manifest = VoiceManifest::read(folder / "assets/voices.tsv", log);
  ASSERT_EQ(manifest.lines().size(), 2u);
  EXPECT_EQ(manifest.lines()[1], (std::pair<std::string, std::string>{"cebra", "Cebra"}));
  testing::writeFile(folder / "assets/voices/sil_ma.ogg", "shipped");
  std::filesystem::create_directories(folder / "own");
  testing::writeFile(folder / "own/cebra.ogg", "an older recording");
  OwnVoices own(folder / "own", manifest, log);
  ClipFiles files(folder / "assets", folder / "own", log);

  ASSERT_TRUE(own.save("ma", testing::wav(22050, 1, 100)));
  EXPECT_EQ(files.find("ma"), folder / "own/sil_ma.wav") << "named after the clip's file, found first";
  ASSERT_TRUE(own.save("cebra", testing::wav(22050, 1, 100)));
  EXPECT_EQ(files.find("cebra"), folder / "own/cebra.wav") << "the older OGG no longer stands in front";
  EXPECT_EQ(testing::readFile(folder / "own/cebra.ogg.anterior"), "an older recording") << "and is kept";
  EXPECT_EQ(own.recorded(), (std::vector<std::string>{"ma", "cebra"}));

  ASSERT_TRUE(own.remove("ma"));
  EXPECT_EQ(files.find("ma"), folder / "assets/voices/sil_ma.ogg");
  EXPECT_EQ(own.recorded(), std::vector<std::string>{"cebra"});
  EXPECT_FALSE(own.save("../fuera", "x")) << "only clips of the manifest";
  EXPECT_FALSE(std::filesystem::exists(folder / "fuera.wav"));
}

// SDL's dummy driver has a capture device that hears silence: it opens, hands out only
// silence, and once stopped hands out nothing.
TEST(OwnVoices, TheMicrophoneOpensHearsAndClosesThroughSdlsCapture) {
  testing::useDummyDrivers();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  Microphone mic;
  std::string why;
  ASSERT_TRUE(mic.start(22050, why)) << why;
  for (float v : mic.take()) EXPECT_EQ(v, 0.0f);
  mic.stop();
  EXPECT_TRUE(mic.take().empty());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Unplugged mid-take: only the removal of the open capture device closes it, with a reason the
// own-voice screen shows; other devices coming and going change nothing.
TEST(OwnVoices, TheMicrophoneUnpluggedMidTakeIsClosedAndSaysSo) {
  testing::useDummyDrivers();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  Microphone mic;
  std::string why;
  ASSERT_TRUE(mic.start(22050, why)) << why;
  SDL_AudioDeviceID open = mic.device();
  auto event = [](Uint32 type, SDL_AudioDeviceID which, bool capture) {
    SDL_Event e{};
    e.type = type;
    e.adevice.which = which;
    e.adevice.iscapture = capture ? 1 : 0;
    return e;
  };
  const SDL_Event others[] = {event(SDL_AUDIODEVICEREMOVED, open, false), event(SDL_AUDIODEVICEREMOVED, open + 1, true),
                              event(SDL_AUDIODEVICEADDED, open, true)};
  for (const SDL_Event& e : others) EXPECT_FALSE(mic.lostBy(e).has_value());
  EXPECT_EQ(mic.device(), open) << "still open";
  EXPECT_EQ(mic.lostBy(event(SDL_AUDIODEVICEREMOVED, open, true)), "el micrófono se ha desconectado");
  EXPECT_EQ(mic.device(), 0u);
  EXPECT_TRUE(mic.take().empty());
  EXPECT_FALSE(mic.lostBy(event(SDL_AUDIODEVICEREMOVED, open, true)).has_value()) << "said once";
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace silabeo
