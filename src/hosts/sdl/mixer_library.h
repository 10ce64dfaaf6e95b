// SDL_mixer, loaded when the sound device is first opened (after the first frame is shown)
// instead of when the game starts: the library and those it brings (fluidsynth, glib, jack,
// libdb, the codecs) are a large part of a start's loading work, and the first frame needs
// none of them. Used on the main thread only.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <string>

namespace silabeo {

struct MixerLibrary {
  static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

  // The library, loaded once; null when it cannot be had, with the reason in why().
  static const MixerLibrary* get();
  static std::string why();
  // Loads the functions from file, without keeping the answer; null with the reason in why.
  // A library that loads stays mapped for the rest of the run, as a linked one would.
  static std::unique_ptr<MixerLibrary> load(const char* file, std::string& why);

  int (*init)(int) = nullptr;
  int (*openAudio)(int, Uint16, int, int) = nullptr;
  int (*querySpec)(int*, Uint16*, int*) = nullptr;
  int (*allocateChannels)(int) = nullptr;
  int (*haltChannel)(int) = nullptr;
  void (*closeAudio)() = nullptr;
  Mix_Chunk* (*loadWavRw)(SDL_RWops*, int) = nullptr;
  void (*freeChunk)(Mix_Chunk*) = nullptr;
  int (*playChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*playing)(int) = nullptr;

  int playChannel(int channel, Mix_Chunk* chunk, int loops) const { return playChannelTimed(channel, chunk, loops, -1); }
};

}  // namespace silabeo
