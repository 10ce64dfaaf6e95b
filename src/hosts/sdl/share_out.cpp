#include "hosts/sdl/share_out.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace silabeo {

void shareOut(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& each) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) each(i);
  };
  std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::size_t helpers = std::min(cores, std::max<std::size_t>(threads, 1)) - 1;
  std::vector<std::thread> started;
  try {
    for (std::size_t t = 0; t < helpers; ++t) started.emplace_back(work);
  } catch (const std::system_error&) {
    // No thread to be had: the ones started and this one do it all.
  }
  work();
  for (auto& t : started) t.join();
}

}  // namespace silabeo
