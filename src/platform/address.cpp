/*
 * Splits an address at its first "://" and judges it by its characters alone, with no lookup.
 * mayOpen tries mayFetch first and falls back to the market form. Both compare the lower-cased
 * scheme, run clean over the whole address, and then check what follows the separator as a host or
 * a store page.
 */
#include "platform/address.h"

namespace silabeo::address {

namespace {

constexpr std::string_view kSeparator = "://";

// Characters that never belong in an address a person meant to write; some would let a
// desktop's opener read the address as something else.
bool clean(std::string_view url) {
  // Read as unsigned, bytes from 0x80 up do not turn negative and so pass here; in a host,
  // hostChar still refuses them.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
    switch (c) {
      case '"': case '\'': case '<': case '>': case '\\': case '^': case '`': case '{': case '}': case '|':
        return false;
      default:
        break;
    }
  }
  return true;
}

bool hostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == ':' || c == '[' || c == ']';
}

bool webWithHost(std::string_view rest) {
  std::size_t end = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, end);
  if (host.empty() || host.front() == '.' || host.front() == ':') return false;
  for (char c : host)
    if (!hostChar(c)) return false;
  return true;
}

bool storePage(std::string_view rest) {
  // Something must follow the form, so "details?id=" alone is refused.
  for (std::string_view form : {std::string_view("details?id="), std::string_view("search?q=")})
    if (rest.substr(0, form.size()) == form && rest.size() > form.size()) return true;
  return false;
}

std::string_view afterScheme(std::string_view url) {
  std::size_t at = url.find(kSeparator);
  return at == std::string_view::npos ? std::string_view() : url.substr(at + kSeparator.size());
}

}  // namespace

std::string scheme(std::string_view url) {
  std::size_t at = url.find(kSeparator);
  if (at == std::string_view::npos || at == 0) return "";
  std::string s(url.substr(0, at));
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // One character outside this set empties the whole scheme, which then matches neither "http",
    // "https" nor "market".
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return "";
  }
  return s;
}

bool mayFetch(std::string_view url) {
  std::string s = scheme(url);
  return (s == "http" || s == "https") && clean(url) && webWithHost(afterScheme(url));
}

bool mayOpen(std::string_view url) {
  if (mayFetch(url)) return true;
  return scheme(url) == "market" && clean(url) && storePage(afterScheme(url));
}

}  // namespace silabeo::address
