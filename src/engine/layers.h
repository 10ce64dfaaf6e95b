// The drawing order every scene and host draws by, back to front: one list, so that a veil
// covers every screen's buttons, the house ads cover a screen and the loading overlay covers
// all. Objects with equal order are drawn in the order they were made.
#pragma once

namespace silabeo::layer {

// In the world: behind everything a scene places.
inline constexpr int kBackground = -10;

// A game's own pieces, over its background (a game's scene has no screen panels). Every game
// draws by these, using the ones it has; pieces on one layer are drawn in the order they were made.
inline constexpr int kUnderPieces = -1;  // a picture whose own syllables and gaps lie on it (game 4's exercise)
inline constexpr int kSlot = 0;          // an empty place a picture goes into
inline constexpr int kPictureCard = 1;   // the soft card behind a picture; a picture laid down on its slot
inline constexpr int kPicture = 2;       // a word's picture
inline constexpr int kHand = 3;          // the clapping hand
inline constexpr int kTitle = 4;         // a game's title on its start screen
inline constexpr int kPlate = 5;         // the light plate behind a word
inline constexpr int kWord = 6;          // a word's letters, its syllables and the frame of its gap
inline constexpr int kGap = 7;           // the syllable a card is dropped on
inline constexpr int kCards = 8;         // the syllable cards a child drags
inline constexpr int kButtons = 9;       // a game's buttons; a wrong answer's cross on a picture or card
inline constexpr int kOnButton = 10;     // what sits on a button: its letter, a wrong answer's cross
inline constexpr int kBadge = 11;        // a small mark at a corner: a picture's speaker, a family's star
inline constexpr int kEffects = kBadge;  // reward bursts, level with the badges, under the results board
inline constexpr int kBoard = 20;        // the results board
inline constexpr int kBoardText = kBoard + 1;  // its headings and rows
inline constexpr int kEffectsOverBoard = 22;  // the board's celebration; game 1 draws its rewards here too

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
