/*
 * Loads libcurl with dlopen on first request and fills a table of function pointers that callers
 * share. One mutex covers the load, the reason for a failure and the release. The outcome, good or
 * bad, is kept until release resets it.
 */
#include "hosts/sdl/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace silabeo {

namespace {

std::mutex guard;
bool tried = false;
bool loaded = false;
void* handle = nullptr;
CurlLibrary library;
std::string problem;

// Stores the symbol's address and, if it is absent, leaves its name for why().
template <class F>
bool bind(F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (f == nullptr) problem = std::string("libcurl has no ") + name;
  return f != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  std::lock_guard<std::mutex> lock(guard);
  if (tried) return loaded ? &library : nullptr;
  // Set before the attempt, so a failed load is not retried on every request.
  tried = true;
  handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* e = dlerror();
    problem = std::string("the web library libcurl cannot be loaded (") + (e != nullptr ? e : "?") + ")";
    return nullptr;
  }
  CurlLibrary& l = library;
  // The chain stops at the first missing symbol; a partly filled table is never handed out, as
  // loaded stays false.
  if (!bind(l.easyInit, "curl_easy_init") || !bind(l.easySetopt, "curl_easy_setopt") ||
      !bind(l.easyPerform, "curl_easy_perform") || !bind(l.easyGetinfo, "curl_easy_getinfo") ||
      !bind(l.easyCleanup, "curl_easy_cleanup") || !bind(l.easyStrerror, "curl_easy_strerror") ||
      !bind(l.globalInit, "curl_global_init") || !bind(l.globalCleanup, "curl_global_cleanup"))
    return nullptr;
  if (l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    problem = "the web library libcurl cannot start";
    return nullptr;
  }
  loaded = true;
  return &library;
}

std::string CurlLibrary::why() {
  std::lock_guard<std::mutex> lock(guard);
  return problem;
}

// Pointers from get() must not be used for requests after this; a later get() binds and
// initialises again.
void CurlLibrary::release() {
  std::lock_guard<std::mutex> lock(guard);
  if (loaded) library.globalCleanup();
  loaded = false;
  tried = false;
  // The library stays mapped: its threads' and TLS's own clean-up may still refer to it.
}

}  // namespace silabeo
