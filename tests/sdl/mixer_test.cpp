#include "hosts/sdl/mixer.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <limits>

#include "hosts/sdl/mixer_library.h"
#include "sdl_fixture.h"

namespace silabeo {
namespace {

using testing::ScratchFolder;
using testing::wav;
using testing::writeFile;

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    testing::useDummyDrivers();
    writeFile(folder / "assets/voices/uno.wav", wav(22050, 1, 22050));
    writeFile(folder / "assets/sounds/cuarto.wav", wav(44100, 2, 11025));
    writeFile(folder / "assets/sounds/medio.wav", wav(8000, 1, 4000));
    writeFile(folder / "assets/voices/roto.ogg", "OggS but not really an ogg stream");
  }
  Mixer make(bool mute) { return Mixer(ClipFiles(folder / "assets", "", log), mute, log); }
  ScratchFolder folder;
  Log log;
};

TEST_F(MixerTest, LengthsComeFromTheDecodedSound) {
  for (bool mute : {false, true}) {
    SCOPED_TRACE(mute ? "muted" : "heard");
    Mixer mixer = make(mute);
    EXPECT_NEAR(mixer.length("uno"), 1.0f, 0.01f);
    EXPECT_NEAR(mixer.length("cuarto"), 0.25f, 0.01f);
    EXPECT_NEAR(mixer.length("medio"), 0.5f, 0.01f);
  }
}

// A muted game opens no sound device at all (closing one costs tens of milliseconds at exit).
TEST_F(MixerTest, MutedNoSoundDeviceIsOpenedAndLengthsAreStillKnown) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  std::filesystem::copy_file(std::filesystem::path(SILABEO_SHIPPED_ASSETS) / "sounds/mal.ogg",
                             folder / "assets/sounds/mal.ogg");
  {
    Mixer mixer = make(true);
    EXPECT_NEAR(mixer.length("uno"), 1.0f, 0.01f);
    EXPECT_NEAR(mixer.length("mal"), 0.5f, 0.1f);
    mixer.start({1, "uno", 0, ""});
    mixer.advance(1.0f);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(mixer.audible());
  }
  Mixer heard = make(false);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "unmuted, a device (or the dummy one) is open";
}

// The desktop opens the device once the first picture is up; what was asked to play by then
// is heard once it is open, in order, and nothing is lost.
TEST_F(MixerTest, VoicesStartedBeforeALateDeviceOpensAreHeardOnceItIs) {
  Mixer mixer(ClipFiles(folder / "assets", "", log), false, log, /*openLater=*/true);
  mixer.start({1, "uno", 0, ""});
  mixer.start({2, "medio", 0.5f, ""});
  mixer.advance(1.0f);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "not opened before it is asked to be";
  // Each test runs in a process of its own: nothing else has loaded SDL_mixer yet.
  EXPECT_EQ(dlopen(MixerLibrary::kFile, RTLD_LAZY | RTLD_NOLOAD), nullptr) << "SDL_mixer is loaded with the device";
  EXPECT_EQ(mixer.voicesStarted(), 0u);
  EXPECT_NEAR(mixer.length("uno"), 1.0f, 0.01f) << "lengths need no device";
  mixer.openDevice();
  mixer.advance(1.0f / 60);
  EXPECT_EQ(mixer.voicesStarted(), 2u);
  EXPECT_NE(dlopen(MixerLibrary::kFile, RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

// A library that cannot be loaded is named in the reason the game logs.
TEST(MixerLibrary, AMissingLibraryIsNamed) {
  std::string why;
  EXPECT_EQ(MixerLibrary::load("libSDL2_mixer-not-installed.so.0", why), nullptr);
  EXPECT_NE(why.find("SDL_mixer cannot be loaded"), std::string::npos) << why;
  EXPECT_NE(why.find("libSDL2_mixer-not-installed.so.0"), std::string::npos) << why;
}

TEST_F(MixerTest, RememberedLengthsStandInForDecodingButNotForClipsLeftOut) {
  Mixer mixer = make(true);
  // Unlike the files' real lengths, so that an answer shows where it came from.
  mixer.remember({{"uno", 3.5f}, {"roto", 2.0f}, {"nada", -1.0f}});
  EXPECT_FLOAT_EQ(mixer.length("uno"), 3.5f);
  EXPECT_FLOAT_EQ(mixer.length("roto"), 2.0f);
  EXPECT_LT(mixer.length("nada"), 0);  // a length that is no length is not taken
  EXPECT_NEAR(mixer.length("medio"), 0.5f, 0.01f);
}

TEST_F(MixerTest, AMissingOrBrokenClipHasNoLengthAndIsLoggedOnce) {
  Mixer mixer = make(false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(mixer.length("roto"), 0);
    EXPECT_LT(mixer.length("nada"), 0);
    mixer.start({static_cast<VoiceId>(i + 1), "nada", 0, ""});
  }
  EXPECT_EQ(testing::logged(log, "\"nada\""), 1);
  EXPECT_EQ(testing::logged(log, "roto.ogg"), 1);
  EXPECT_EQ(mixer.voicesStarted(), 0u);
}

TEST_F(MixerTest, ADelayedVoiceWaitsForTheHostClock) {
  Mixer mixer = make(false);
  mixer.start({1, "uno", 0.5f, ""});
  mixer.start({2, "uno", 0, ""});
  EXPECT_EQ(mixer.voicesStarted(), 1u);
  mixer.advance(0.4f);
  EXPECT_TRUE(mixer.waiting(1));
  EXPECT_EQ(mixer.voicesStarted(), 1u);
  mixer.advance(0.1f);
  EXPECT_FALSE(mixer.waiting(1));
  EXPECT_EQ(mixer.voicesStarted(), 2u);
}

TEST_F(MixerTest, AVoiceStoppedBeforeItsTimeIsNeverHeard) {
  Mixer mixer = make(false);
  mixer.start({7, "uno", 0.3f, ""});
  mixer.stop(7);
  mixer.advance(1.0f);
  EXPECT_EQ(mixer.voicesStarted(), 0u);
}

TEST_F(MixerTest, MutedVoicesAreNeverSentToTheDevice) {
  Mixer mixer = make(true);
  mixer.start({1, "uno", 0, ""});
  mixer.start({2, "uno", 0.1f, ""});
  mixer.advance(0.2f);
  EXPECT_FALSE(mixer.audible());
  EXPECT_EQ(mixer.voicesStarted(), 0u);
}

// An open device keeps a thread feeding it silence: after a second with nothing playing it is
// closed, and opened again in time for the next voice, one scheduled ahead included.
TEST_F(MixerTest, TheDeviceRestsInSilenceAndWakesInTimeForTheNextVoice) {
  Mixer mixer = make(false);
  // The dummy device plays in real time while the test's clock leaps: each voice is stopped
  // as if it had ended (the device is asked, and would be waited for, otherwise).
  mixer.start({1, "cuarto", 0, ""});  // a quarter of a second
  mixer.stop(1);
  EXPECT_NEAR(mixer.secondsToNextWork(), 0.25 + Mixer::kRestAfter, 0.01);
  mixer.advance(0.5f);
  EXPECT_FALSE(mixer.resting());
  mixer.advance(0.8f);
  EXPECT_TRUE(mixer.resting()) << "a second after the sound ended";
  EXPECT_TRUE(mixer.audible()) << "resting is not muted";
  EXPECT_EQ(mixer.secondsToNextWork(), std::numeric_limits<double>::infinity());

  mixer.start({2, "uno", 0, ""});
  EXPECT_FALSE(mixer.resting()) << "a voice started now wakes it at once";
  EXPECT_EQ(mixer.voicesStarted(), 2u);
  mixer.stop(2);
  mixer.advance(2.1f);
  ASSERT_TRUE(mixer.resting());

  mixer.start({3, "uno", 2.0f, ""});
  EXPECT_NEAR(mixer.secondsToNextWork(), 2.0 - Mixer::kWakeAhead, 1e-6);
  mixer.advance(1.85f);
  EXPECT_TRUE(mixer.resting());
  mixer.advance(0.1f);
  EXPECT_FALSE(mixer.resting()) << "woken ahead of the voice";
  EXPECT_EQ(mixer.voicesStarted(), 2u) << "but the voice starts on time, not early";
  mixer.advance(0.05f);
  EXPECT_EQ(mixer.voicesStarted(), 3u);
  EXPECT_FALSE(mixer.waiting(3));
  mixer.advance(Mixer::kRestAfter + 0.1f);
  EXPECT_FALSE(mixer.resting()) << "still heard on the device: it is given more time";
  mixer.stop(3);
  mixer.advance(Mixer::kRestAfter + 0.1f);
  EXPECT_TRUE(mixer.resting());
}

// A voice due soon after a sound keeps the device open rather than closing it for a moment.
TEST_F(MixerTest, AVoiceDueSoonKeepsTheDeviceOpen) {
  Mixer mixer = make(false);
  mixer.start({1, "cuarto", 0, ""});
  mixer.start({2, "cuarto", 1.8f, ""});
  for (int i = 0; i < 120; ++i) {
    mixer.advance(1.0f / 60);
    ASSERT_FALSE(mixer.resting()) << "frame " << i;
  }
  EXPECT_EQ(mixer.voicesStarted(), 2u);
}

TEST_F(MixerTest, ACrowdOfVoicesGetsChannels) {
  Mixer mixer = make(false);
  for (VoiceId id = 1; id <= 80; ++id) mixer.start({id, "uno", 0, ""});
  EXPECT_EQ(mixer.voicesStarted(), 80u);
  for (VoiceId id = 1; id <= 80; ++id) mixer.stop(id);
}

}  // namespace
}  // namespace silabeo
