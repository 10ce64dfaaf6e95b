// The drawing order every scene and host draws by, back to front: one list, so that a veil
// covers every screen's buttons, the house ads cover a screen and the loading overlay covers
// all. Objects with equal order are drawn in the order they were made.
#pragma once

namespace silabeo::layer {

// In the world: behind everything a scene places (a game's own pieces start at 0).
inline constexpr int kBackground = -10;

// Screen panels of the shell's and the grown-ups' screens.
inline constexpr int kCard = 10;        // a screen's cards and buttons
inline constexpr int kOnCard = 11;      // what sits on a card or button: its icon, its animal
inline constexpr int kOnCardText = 12;  // the words under it
inline constexpr int kChart = 20;       // rows, chips and charts inside a card (a chart's parts up to +3)
inline constexpr int kText = 40;        // a screen's words and hints
inline constexpr int kTextOver = 45;    // a note laid over a card's chart
inline constexpr int kVeil = 500;       // a veil that keeps taps off the screen under a question
inline constexpr int kQuestion = 501;   // the question's card; its words and buttons +1, a hint +2

// Drawn by the hosts over any screen.
inline constexpr int kAdBanner = 900;   // the house banner
inline constexpr int kAdCard = 950;     // the house interstitial's veil; its card and parts up to +3
inline constexpr int kLoading = 1000;   // the loading overlay, over everything

}  // namespace silabeo::layer
