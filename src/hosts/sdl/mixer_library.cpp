/*
 * Opens SDL_mixer at run time and resolves its functions into a table that is handed out only when
 * complete. get() makes one attempt and keeps its outcome, good or bad, for later calls; load()
 * can be called separately and leaves that outcome alone.
 */
#include "hosts/sdl/mixer_library.h"

#include <dlfcn.h>

namespace silabeo {

namespace {

// Shared by get() and why() without a lock, which relies on both staying on the main thread.
bool tried = false;
std::unique_ptr<MixerLibrary> loaded;
std::string problem;

template <class F>
bool bind(void* handle, F& f, const char* name, std::string& why) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (f == nullptr) why = std::string("the sound library SDL_mixer has no ") + name;
  return f != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load(const char* file, std::string& why) {
  // RTLD_NOW makes unresolved functions fail here rather than at their first call.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* e = dlerror();
    why = std::string("the sound library SDL_mixer cannot be loaded (") + (e != nullptr ? e : "?") + ")";
    return nullptr;
  }
  auto l = std::make_unique<MixerLibrary>();
  // One missing function rejects the whole library, so callers need not test single pointers.
  if (!bind(handle, l->init, "Mix_Init", why) || !bind(handle, l->openAudio, "Mix_OpenAudio", why) ||
      !bind(handle, l->querySpec, "Mix_QuerySpec", why) ||
      !bind(handle, l->allocateChannels, "Mix_AllocateChannels", why) ||
      !bind(handle, l->haltChannel, "Mix_HaltChannel", why) || !bind(handle, l->closeAudio, "Mix_CloseAudio", why) ||
      !bind(handle, l->loadWavRw, "Mix_LoadWAV_RW", why) || !bind(handle, l->freeChunk, "Mix_FreeChunk", why) ||
      !bind(handle, l->playChannelTimed, "Mix_PlayChannelTimed", why) || !bind(handle, l->playing, "Mix_Playing", why)) {
    dlclose(handle);
    return nullptr;
  }
  return l;
}

const MixerLibrary* MixerLibrary::get() {
  if (!tried) {
    tried = true;
    loaded = load(kFile, problem);
  }
  return loaded.get();
}

std::string MixerLibrary::why() { return problem; }

}  // namespace silabeo
