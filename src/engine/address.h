// Decides which addresses may leave the app: well-formed web and store pages only.
// The addresses come from a settings file a person edits by hand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace silabeo::address {

// No page a publisher links to needs more; a longer one is a mistake or a trick.
constexpr std::size_t kMostBytes = 8192;

// The scheme in lower case ("https"), or empty when the address has none.
std::string scheme(std::string_view url);

// Why the address may not be opened (fetch: nor fetched), in words for a log line, or empty
// when it may. An address is at most kMostBytes of valid UTF-8 with no control, space,
// quote or invisible format character (such as U+202E, which shows the text reversed), and
// is an http or https address with a host or, unless fetched, a store address
// (market://details?id=... or market://search?q=...).
std::string refusal(std::string_view url, bool fetch);

bool mayOpen(std::string_view url);
// An http or https address with a host: the only kind a web request may go to.
bool mayFetch(std::string_view url);

// The address as a log line may show it: characters that would hide or reorder text are
// written as <U+202E>, bytes that are not UTF-8 as <0xFF>, and a long one is cut short.
std::string printable(std::string_view url);

}  // namespace silabeo::address
