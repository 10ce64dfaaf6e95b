// Every stored setting that the game, the shell and the hosts read or write, with its meaning
// and default: code names a setting only through these constants, and README's table of
// settings is checked against kSettingKeys.
#pragma once

namespace silabeo {

namespace setting {

// The rating prompt's memory (written by the game).
inline constexpr const char* kCantidad = "cantidad";
inline constexpr const char* kCalificar = "calificar";
// The child playing now (written by the menu's picker).
inline constexpr const char* kNino = "nino";
// Addresses a grown-up may be sent to, and the page the connectivity probe fetches.
inline constexpr const char* kUrlStore = "url.store";
inline constexpr const char* kUrlStoreDefault = "market://details?id=com.Company.Tavimoro";
inline constexpr const char* kUrlPrivacy = "url.privacy";
inline constexpr const char* kUrlPrivacyDefault = "https://www.tavimoro.com/privacidad";
inline constexpr const char* kUrlProbe = "url.probe";
// A small, fast, well-known page that answers 204.
inline constexpr const char* kUrlProbeDefault = "https://clients3.google.com/generate_204";
// Followed by an exit-screen button's name; the defaults are the exit screen's link table.
inline constexpr const char* kSalidaPrefix = "salida.";
// Google's public test units: they serve sample ads and never earn or count anything, so a
// build that nobody configured stays harmless.
inline constexpr const char* kAdsUnitBanner = "ads.unit.banner";
inline constexpr const char* kAdsUnitBannerDefault = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kAdsUnitInterstitial = "ads.unit.interstitial";
inline constexpr const char* kAdsUnitInterstitialDefault = "ca-app-pub-3940256099942544/1033173712";
// Switches the publisher sets by hand (Settings::getFlag).
inline constexpr const char* kGateOff = "gate.off";
inline constexpr const char* kAdsOff = "ads.off";
inline constexpr const char* kAdsFail = "ads.fail";
// Read by the desktop host at start-up.
inline constexpr const char* kAssetsDir = "assets.dir";
inline constexpr const char* kFontFile = "font.file";
inline constexpr const char* kVoicesDir = "voices.dir";
inline constexpr const char* kScreenRenderer = "screen.renderer";

}  // namespace setting

struct SettingKey {
  const char* key;      // a key ending in "." is followed by a name (kSalidaPrefix)
  const char* absent;   // what an absent key means, as the README writes it
  const char* meaning;  // as the README writes it
};

inline constexpr SettingKey kSettingKeys[] = {
    {setting::kCantidad, "`0`",
     "the rating prompt's count of openings since the last \"no\" (the game raises it up to 11, then asks)"},
    {setting::kCalificar, "empty",
     "the rating prompt's answer: `\"NO\"` after a yes (never ask again), `\"SI\"` after a no (ask again later)"},
    {setting::kNino, "the first child",
     "the child playing now, by the number the records give them; one who was removed means the first child"},
    {setting::kUrlStore, "`market://details?id=com.Company.Tavimoro`",
     "this app's store page: the menu's star button and the rating prompt's yes"},
    {setting::kUrlPrivacy, "`https://www.tavimoro.com/privacidad`",
     "the privacy policy: the menu's shield button"},
    {setting::kSalidaPrefix, "see below",
     "the exit screen's link behind the button of that name"},
    {setting::kUrlProbe, "`https://clients3.google.com/generate_204`",
     "the page the connectivity probe fetches (http or https only)"},
    {setting::kAdsUnitBanner, "`ca-app-pub-3940256099942544/6300978111`",
     "the banner's ad unit (Google's public test unit)"},
    {setting::kAdsUnitInterstitial, "`ca-app-pub-3940256099942544/1033173712`",
     "the interstitial's ad unit (Google's public test unit)"},
    {setting::kGateOff, "off",
     "`true` or `1` (or `\"true\"`, `\"yes\"`, `\"on\"`): store and web buttons open on a plain tap, without the "
     "grown-ups' three-second hold"},
    {setting::kAdsOff, "off",
     "`true` or `1`: the house ads show nothing and every ad load fails with \"advertising is off\""},
    {setting::kAdsFail, "off",
     "`true` or `1`: every house ad load fails, so the ad manager's error paths can be seen"},
    {setting::kAssetsDir, "the program's own",
     "the desktop's folder of pictures, voices and sounds (`--assets-dir` overrides it)"},
    {setting::kFontFile, "Andika",
     "a font file the desktop writes with instead of Andika (SIL) from `fonts-sil-andika`"},
    {setting::kVoicesDir, "`voces/` in the data folder",
     "the folder of the parent's own recordings (made in the grown-ups' corner, or named as in `assets/voices`), played instead of the generated voices; a relative one is inside the data folder, and it is made "
     "when the first take is kept. A recording that cannot be played is passed over for the game's own voice, with a "
     "log line"},
    {setting::kScreenRenderer, "automatic",
     "`software` or `gpu`: how the desktop draws (automatic: OpenGL on a real GPU, SDL's software renderer where "
     "OpenGL is a software rasteriser); the variable `SILABEO_RENDERER` overrides it"},
};

// How the README writes a key ending in "." with the name that follows it.
inline constexpr const char* kSettingNamePlaceholder = "<button>";

}  // namespace silabeo
