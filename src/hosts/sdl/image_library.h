// SDL_image, loaded the first time a picture must be rasterised or a PNG written, instead of
// when the game starts: with it come the TIFF, WebP and JPEG libraries (and theirs), which the
// game never uses, and a later start draws its first frame from the picture cache on disk
// without rasterising anything. Any thread.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace silabeo {


struct ImageLibrary {
  static constexpr const char* kFile = "libSDL2_image-2.0.so.0";

  // The library, loaded once; null when it cannot be had, with the
  // reason in why().
  static const ImageLibrary* get();
  static std::string why();
  // Loads the functions from file, without keeping the answer; null with the reason in why.
  // A library that loads stays mapped for the rest of the run, as a linked one would.
  static std::unique_ptr<ImageLibrary> load(const char* file, std::string& why);

  int (*init)(int) = nullptr;
  SDL_Surface* (*loadSizedSvgRw)(SDL_RWops*, int, int) = nullptr;
  int (*savePngRw)(SDL_Surface*, SDL_RWops*, int) = nullptr;
};

}  // namespace silabeo
