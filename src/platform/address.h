// Decides which addresses may leave the app: well-formed web and store pages only.
// The addresses come from a settings file a person edits by hand.
#pragma once

#include <string>
#include <string_view>

namespace silabeo::address {

// The scheme in lower case ("https"), or empty when the address has none.
std::string scheme(std::string_view url);

// An http or https address with a host, or a store address (market://details?id=... or
// market://search?q=...), with no spaces, control characters or quotes anywhere.
bool mayOpen(std::string_view url);

// An http or https address with a host: the only kind a web request may go to.
bool mayFetch(std::string_view url);

}  // namespace silabeo::address
