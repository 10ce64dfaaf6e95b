// Shares independent pieces of work out among a few threads, for start-up work such as
// drawing every picture once.
#pragma once

#include <cstddef>
#include <functional>

namespace silabeo {

// Runs each(i) once for every i below count, on this thread and on helpers, so that at most
// `threads` (and no more than the machine's cores) work at once. When no thread can be
// started, the ones that did and this one do it all. Returns once every piece is done.
void shareOut(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& each);

}  // namespace silabeo
