// libcurl, loaded the first time a web request is made instead of when the game starts.
// The library and the two dozen it brings (TLS, Kerberos, LDAP, ...) are most of a desktop
// start's loading work, and the game asks the web for nothing before the connectivity probe.
#pragma once

#include <curl/curl.h>

#include <string>

namespace silabeo {

class CurlLibrary {
 public:
  // The library, loaded and initialised once (any thread); null when it cannot be had,
  // with the reason in why().
  static const CurlLibrary* get();
  static std::string why();
  // Cleans up if it was loaded; after every user has finished.
  static void release();

  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  CURLcode (*globalInit)(long) = nullptr;
  void (*globalCleanup)() = nullptr;
};

}  // namespace silabeo
