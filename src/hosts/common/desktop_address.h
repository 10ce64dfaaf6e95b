// Decides what a desktop opens for an address the game asks for.
// Web addresses as they are, store addresses as the store's web page, anything else refused.
#pragma once

#include <string>

namespace silabeo {

struct DesktopAddress {
  bool allowed = false;
  std::string url;     // what to open when allowed
  std::string reason;  // why not, when refused

  // market://details?id=X and market://search?q=Y have no store app to go to on a desktop.
  static DesktopAddress of(const std::string& requested);
};

}  // namespace silabeo
