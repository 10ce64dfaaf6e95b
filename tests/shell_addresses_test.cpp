// Addresses from the publisher's settings file: a usable one replaces the default, anything
// missing, empty, not text or of another kind falls back to the default with a log line,
// and the engine itself refuses to open or fetch anything but web and store addresses.
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

// What the "politicas" button must open whenever the setting is absent or refused.
const char* kPolicy = "https://www.tavimoro.com/privacidad";
// The longest address a setting may hold.
const std::string kLongest = "https://example.org/" + std::string(8192 - 20, 'a');

class Addresses : public Shell {};

TEST_F(Addresses, APolicySettingIsUsedOnlyWhenItIsAWebOrStoreAddress) {
  struct Case {
    std::optional<SettingValue> value;  // none: not in the file
    const char* opened;
    const char* logged;  // a piece of the line that explains the fallback; empty: no error
  };
  const Case cases[] = {
      {std::nullopt, kPolicy, ""},
      {std::string("https://example.org/privacy"), "https://example.org/privacy", ""},
      {std::string("HTTP://Example.org:8080/p?a=1#x"), "HTTP://Example.org:8080/p?a=1#x", ""},
      {std::string("market://details?id=com.Company.Politicas"), "market://details?id=com.Company.Politicas", ""},
      {std::string(""), kPolicy, "is empty"},
      {42, kPolicy, "is not text"},
      {std::string("javascript:alert(1)"), kPolicy, "not an http, https or market address"},
      {std::string("file:///etc/passwd"), kPolicy, "not an http, https or market address"},
      {std::string("intent://x#Intent;end"), kPolicy, "not an http, https or market address"},
      {std::string("https://"), kPolicy, "not an http, https or market address"},
      {std::string("https:// example.org"), kPolicy, "not an http, https or market address"},
      {std::string("https://example.org/a b"), kPolicy, "not an http, https or market address"},
      {std::string("https://example.org/\"; rm -rf ~"), kPolicy, "not an http, https or market address"},
      {std::string("market://details?id="), kPolicy, "not an http, https or market address"},
      {std::string("market://launch?x=1"), kPolicy, "not an http, https or market address"},
      {std::string("www.example.org"), kPolicy, "not an http, https or market address"},
      {std::string("https://ejemplo.es/niño/canción"), "https://ejemplo.es/niño/canción", ""},
      {kLongest, kLongest.c_str(), ""},
      {kLongest + "x", kPolicy, "is 8193 bytes long, more than the 8192"},
      // Shown reversed or not at all, these make a page look like another one.
      {std::string("https://example.org/\u202Egnp.exe"), kPolicy, "direction-changing character (U+202E)"},
      {std::string("https://example.org/\u2066x\u2069"), kPolicy, "(U+2066)"},
      {std::string("https://exam\u200Bple.org/"), kPolicy, "(U+200B)"},
      {std::string("https://example.org/\uFEFF"), kPolicy, "(U+FEFF)"},
      {std::string("https://example.org/a\u00A0b"), kPolicy, "(U+00A0)"},
      {std::string("https://example.org/a\u2028b"), kPolicy, "(U+2028)"},
      {std::string("https://example.org/\u00AD"), kPolicy, "(U+00AD)"},
      {std::string("https://example.org/\xC2\x85"), kPolicy, "(U+0085)"},
      {std::string("https://example.org/\U000E0041"), kPolicy, "(U+E0041)"},
      {std::string("https://example.org/\xFF"), kPolicy, "is not valid UTF-8"},
      {std::string("https://example.org/\xC0\xAF"), kPolicy, "is not valid UTF-8"},
      {std::string("https://example.org/\xED\xA0\x80"), kPolicy, "is not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SettingsData stored = gateOff();
    // With no value the key stays out of the settings altogether, which is the one fallback that
    // logs no error; an empty text is logged.
    if (c.value) stored["url.privacy"] = *c.value;
    SCOPED_TRACE(c.opened);
    open(stored);
    // Counted after opening, so that errors logged while the shell starts are not taken for the
    // tap's.
    std::size_t errorsBefore = errors().size();
    ASSERT_EQ(d->tap("politicas"), "politicas");
    // The whole list is compared: one tap opens one address, and nothing may be left over from the
    // case before.
    EXPECT_EQ(urls(), std::vector<std::string>{c.opened});
    auto fresh = errors();
    // Drops the errors that were there before the tap and keeps only the ones it caused.
    fresh.erase(fresh.begin(), fresh.begin() + static_cast<long>(errorsBefore));
    if (*c.logged == '\0') {
      EXPECT_TRUE(fresh.empty());
    } else {
      ASSERT_EQ(fresh.size(), 1u);
      EXPECT_NE(fresh[0].find("url.privacy"), std::string::npos);
      EXPECT_NE(fresh[0].find(c.logged), std::string::npos) << fresh[0];
      // The case of 8193 bytes passes this only if the address is cut down for the log.
      EXPECT_LT(fresh[0].size(), 400u) << "a log line shows a short, plain form of the address";
      // The line may name such a character by its code, as in "(U+202E)", but must not contain the
      // character itself, which would garble the log as it would the address.
      for (const char* hiding : {"\u202E", "\u2066", "\u200B", "\uFEFF"})
        EXPECT_EQ(fresh[0].find(hiding), std::string::npos);
    }
  }
}

TEST_F(Addresses, TheStorePageSettingServesTheMenuAndTheRatingPromptAlike) {
  open({{"gate.off", 1}, {"cantidad", 11}, {"url.store", "market://details?id=com.Otra.App"}});
  // The order of the taps matters: the prompt lies over the menu, so it has to be answered before
  // PUNTUAR can be reached.
  d->tap("botonSi");  // the prompt asks first, over the menu
  d->tap("PUNTUAR");
  // Two equal entries, one from the prompt and one from the menu. A single one would mean that one
  // of the two ignored the setting or did not open anything.
  EXPECT_EQ(urls(), (std::vector<std::string>{"market://details?id=com.Otra.App", "market://details?id=com.Otra.App"}));
}

TEST_F(Addresses, TheEngineOpensAndFetchesOnlyWebAndStoreAddresses) {
  open();
  struct Case {
    const char* url;
    bool opens;
    bool fetches;
  };
  // Opening and fetching have separate rules: a market address can be opened but not fetched.
  const Case cases[] = {
      {"https://example.org/", true, true},
      {"http://10.0.0.1:8000/x", true, true},
      {"market://search?q=pub:Tavimoro", true, false},
      {"file:///etc/passwd", false, false},
      {"ftp://example.org/f", false, false},
      {"mailto:a@example.org", false, false},
      {"", false, false},
      {"https://exa\nmple.org", false, false},
      {"https://example.org/\u202Eexe.pdf", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // All the cases share one running app, so each is judged by how much the lists grow.
    std::size_t opened = urls().size(), fetched = d->host.httpRequests.size();
    d->app().openUrl(c.url);
    EXPECT_EQ(urls().size(), opened + (c.opens ? 1 : 0));
    std::optional<HttpResult> answer;
    // The callback writes to a local of this round, so the answer has to arrive in the frame run
    // below, before that variable goes out of scope.
    d->app().httpGet(c.url, [&](const HttpResult& r) { answer = r; });
    EXPECT_FALSE(answer) << "answered later, never inside the call";
    d->frame();
    EXPECT_EQ(d->host.httpRequests.size(), fetched + (c.fetches ? 1 : 0));
    ASSERT_TRUE(answer) << "every request is answered, a refused one too";
    // Only a refusal has a fixed outcome. For an address that is fetched, it is enough here that
    // some answer came.
    if (!c.fetches) {
      EXPECT_FALSE(answer->ok);
    }
  }
  // Six of the nine addresses cannot be opened. The market address joins them for fetching, which
  // makes seven.
  EXPECT_EQ(linesWith("refused to open").size(), 6u);
  EXPECT_EQ(linesWith("refused to fetch").size(), 7u);
  EXPECT_EQ(linesWith("<U+202E>exe.pdf").size(), 0u) << "the reason names the character, not the address";
  // One line from the refused opening and one from the refused fetch of the same address.
  EXPECT_EQ(linesWith("(U+202E)").size(), 2u);
}

}  // namespace
}  // namespace silabeo::shelltest
