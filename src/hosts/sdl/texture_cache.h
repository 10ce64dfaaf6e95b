// Keeps textures made at a given size, by name and size, for the picture and text caches.
// One eviction for both: a texture not drawn for a while is let go, and beyond a ceiling
// the least recently drawn go first.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace silabeo {

// Value holds the texture as `SDL_Texture* texture`; the cache owns and destroys it.
template <class Value>
class TextureCache {
 public:
  using Key = std::tuple<std::string, int, int>;  // a name and two size steps

  explicit TextureCache(std::size_t mostTextures) : most_(mostTextures) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture kept for the key, marked as drawn this frame; null when there is none.
  const Value* find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.value;
  }
  void put(const Key& key, const Value& value) {
    auto [it, added] = entries_.insert({key, Entry{value, frame_}});
    if (!added) {
      if (it->second.value.texture != value.texture) SDL_DestroyTexture(it->second.value.texture);
      it->second = Entry{value, frame_};
    }
  }
  // Once a frame is shown.
  void endFrame() {
    ++frame_;
    if (frame_ % 60 != 0 && entries_.size() <= most_) return;
    std::erase_if(entries_, [&](auto& entry) {
      bool old = entry.second.lastUsed + kKeepFrames < frame_;
      if (old) SDL_DestroyTexture(entry.second.value.texture);
      return old;
    });
    while (entries_.size() > most_) {
      auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
      });
      SDL_DestroyTexture(oldest->second.value.texture);
      entries_.erase(oldest);
    }
  }
  void clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.value.texture);
    entries_.clear();
  }
  std::size_t size() const { return entries_.size(); }

  static constexpr std::uint64_t kKeepFrames = 600;  // about ten seconds unused

 private:
  struct Entry {
    Value value;
    std::uint64_t lastUsed;
  };
  std::size_t most_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace silabeo
