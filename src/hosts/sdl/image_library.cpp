/*
 * Opens SDL_image at run time and fills a table of function pointers from it. get() does this once
 * behind a mutex and initialises PNG support, while load() is the bare attempt, touching no shared
 * state. After a failure get() keeps answering null and why() keeps the reason.
 */
#include "hosts/sdl/image_library.h"

#include <SDL2/SDL_image.h>
#include <dlfcn.h>

#include <mutex>

namespace silabeo {

namespace {

std::mutex guard;
bool tried = false;
std::unique_ptr<ImageLibrary> loaded;
std::string problem;

// F is deduced from the member, so the symbol is cast to exactly that pointer type.
template <class F>
bool bind(void* handle, F& f, const char* name, std::string& why) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (f == nullptr) why = std::string("the picture library SDL_image has no ") + name;
  return f != nullptr;
}

}  // namespace

std::unique_ptr<ImageLibrary> ImageLibrary::load(const char* file, std::string& why) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* e = dlerror();
    why = std::string("the picture library SDL_image cannot be loaded (") + (e != nullptr ? e : "?") + ")";
    return nullptr;
  }
  auto l = std::make_unique<ImageLibrary>();
  // The chain stops at the first missing function, so why names that one.
  if (!bind(handle, l->init, "IMG_Init", why) || !bind(handle, l->loadSizedSvgRw, "IMG_LoadSizedSVG_RW", why) ||
      !bind(handle, l->savePngRw, "IMG_SavePNG_RW", why)) {
    dlclose(handle);
    return nullptr;
  }
  return l;
}

const ImageLibrary* ImageLibrary::get() {
  std::lock_guard<std::mutex> lock(guard);
  if (!tried) {
    // Set before loading, so a failed load is not repeated.
    tried = true;
    loaded = load(kFile, problem);
    // Saving a PNG that cannot be made says why itself.
    if (loaded) loaded->init(IMG_INIT_PNG);
  }
  return loaded.get();
}

std::string ImageLibrary::why() {
  std::lock_guard<std::mutex> lock(guard);
  return problem;
}

}  // namespace silabeo
