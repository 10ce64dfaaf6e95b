// Keeps textures made at a given size, by name and size, for the picture and text caches.
// One eviction for both, bounded in bytes: after each shown frame the least recently drawn
// go first until the cache is within its bound, and a texture not drawn for a while goes
// even when there is room.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace silabeo {

// Value holds the texture as `SDL_Texture* texture`; the cache owns and destroys it.
template <class Value>
class TextureCache {
 public:
  using Key = std::tuple<std::string, int, int>;  // a name and two size steps
  static constexpr std::uint64_t kKeepFrames = 600;  // about ten seconds unused

  explicit TextureCache(std::size_t mostBytes) : most_(mostBytes) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture kept for the key, marked as drawn now; null when there is none.
  const Value* find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    touch(it->second);
    return &it->second.value;
  }
  // Takes the texture; one already kept for the key is let go.
  void put(const Key& key, const Value& value) {
    erase(key);
    std::size_t bytes = bytesOf(value.texture);
    order_.push_front(key);
    entries_.insert({key, Entry{value, bytes, frame_, order_.begin()}});
    bytes_ += bytes;
  }
  // Once a frame is shown: nothing in the frame just drawn is needed any more.
  void endFrame() {
    ++frame_;
    while (!order_.empty()) {
      Entry& oldest = entries_.at(order_.back());
      if (bytes_ <= most_ && oldest.lastUsed + kKeepFrames >= frame_) break;
      erase(order_.back());
    }
  }
  void setMostBytes(std::size_t bytes) { most_ = bytes; }
  void clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.value.texture);
    entries_.clear();
    order_.clear();
    bytes_ = 0;
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t mostBytes() const { return most_; }

  // What a texture holds in memory: four bytes a pixel, as every renderer keeps them.
  static std::size_t bytesOf(SDL_Texture* t) {
    int w = 0, h = 0;
    if (t == nullptr || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  }

 private:
  struct Entry {
    Value value;
    std::size_t bytes;
    std::uint64_t lastUsed;
    typename std::list<Key>::iterator place;  // in order_, most recent first
  };
  void touch(Entry& e) {
    e.lastUsed = frame_;
    order_.splice(order_.begin(), order_, e.place);
  }
  void erase(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    SDL_DestroyTexture(it->second.value.texture);
    bytes_ -= it->second.bytes;
    order_.erase(it->second.place);
    entries_.erase(it);
  }

  std::size_t most_;
  std::size_t bytes_ = 0;
  std::map<Key, Entry> entries_;
  std::list<Key> order_;
  std::uint64_t frame_ = 0;
};

}  // namespace silabeo
