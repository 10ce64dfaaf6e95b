/*
 * Turns a requested address into one a desktop can open, or into a refusal with its reason. The
 * text is checked for unsafe characters first, then split at the first colon, and the scheme alone
 * decides what follows.
 */
#include "hosts/common/desktop_address.h"

#include <cctype>

namespace silabeo {

namespace {

DesktopAddress refuse(std::string reason) { return {false, "", std::move(reason)}; }

std::string lowered(std::string s) {
  // The cast matters: std::tolower is undefined for a negative char, which a byte above 0x7f can
  // be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

DesktopAddress DesktopAddress::of(const std::string& requested) {
  if (requested.empty()) return refuse("the address is empty");
  // The address goes to another program: nothing that could split or hide a part of it.
  for (unsigned char c : requested)
    if (c <= 0x20 || c == 0x7f) return refuse("the address has spaces or control characters");

  auto colon = requested.find(':');
  if (colon == std::string::npos) return refuse("the address has no scheme");
  // Just the scheme is lowered; the rest keeps its case, since paths and queries may depend on it.
  std::string scheme = lowered(requested.substr(0, colon));
  std::string rest = requested.substr(colon + 1);

  if (scheme == "http" || scheme == "https") {
    // Two slashes with nothing after them are refused as well.
    if (rest.rfind("//", 0) != 0 || rest.size() <= 2) return refuse("the web address has no host");
    return {true, scheme + ":" + rest, ""};
  }
  if (scheme == "market") {
    const std::string details = "//details?", search = "//search?";
    // The query is carried over unchanged, so details?id=X keeps id=X. The match is exact:
    // "Details?" is refused.
    if (rest.rfind(details, 0) == 0 && rest.size() > details.size())
      return {true, "https://play.google.com/store/apps/details?" + rest.substr(details.size()), ""};
    if (rest.rfind(search, 0) == 0 && rest.size() > search.size())
      return {true, "https://play.google.com/store/search?" + rest.substr(search.size()) + "&c=apps", ""};
    return refuse("a store address must be market://details?... or market://search?...");
  }
  return refuse("only http, https and market addresses are opened, not \"" + scheme + ":\"");
}

}  // namespace silabeo
