/*
 * Runs a table of addresses through DesktopAddress::of and checks the allowed flag, the address to
 * open and the reason of each answer. Web addresses are expected back with their scheme in lower
 * case, and market: addresses as the matching Play store web page.
 */
#include "hosts/common/desktop_address.h"

#include <gtest/gtest.h>

namespace silabeo {
namespace {

TEST(DesktopAddress, OpensWebAndStoreAddressesAndRefusesTheRest) {
  struct Case {
    std::string asked;
    bool allowed;
    std::string opened;
  };
  const Case cases[] = {
      {"https://example.org/privacidad", true, "https://example.org/privacidad"},
      {"http://example.org", true, "http://example.org"},
      {"HTTPS://example.org/", true, "https://example.org/"},
      {"market://details?id=com.silabeo.juego", true,
       "https://play.google.com/store/apps/details?id=com.silabeo.juego"},
      {"market://search?q=silabas", true, "https://play.google.com/store/search?q=silabas&c=apps"},
      {"market://details?", false, ""},
      {"market://dev?id=1", false, ""},
      {"file:///etc/passwd", false, ""},
      {"javascript:alert(1)", false, ""},
      {"intent://scan/#Intent;end", false, ""},
      {"/usr/bin/xterm", false, ""},
      {"https:example.org", false, ""},
      {"https://", false, ""},
      {"https://example.org/a b", false, ""},
      {"https://example.org/\n--new-window", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    DesktopAddress a = DesktopAddress::of(c.asked);
    EXPECT_EQ(a.allowed, c.allowed);
    EXPECT_EQ(a.url, c.opened);
    // A reason is due exactly when the address is refused.
    EXPECT_EQ(a.reason.empty(), c.allowed);
  }
}

}  // namespace
}  // namespace silabeo
