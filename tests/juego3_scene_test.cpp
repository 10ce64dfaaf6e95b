// Game 3's scene as shipped: its content exists, and it fits and reads well on a wide
// (16:9) and a squarer (4:3) screen, at the start, during a turn and on the board.
#include <filesystem>
#include <fstream>
#include <set>

#include "games/locas/arrastrar.h"
#include "juego3_fixture.h"
#include "games/locas/contac.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

// Found from this source file's own path: one parent step gives tests, the second the folder that
// holds both tests and assets.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";

// Gathers the names a clip may have from two places: the first tab-separated column of the voice
// list, and the .ogg files in the sounds folder without their extension. A line with no tab counts
// whole, because the failed search makes substr keep everything.
std::set<std::string> clipNames() {
  std::set<std::string> out;
  std::ifstream in(kAssets / "voices.tsv");
  std::string line;
  while (std::getline(in, line)) out.insert(line.substr(0, line.find('\t')));
  for (const auto& f : std::filesystem::directory_iterator(kAssets / "sounds"))
    if (f.path().extension() == ".ogg") out.insert(f.path().stem().string());
  return out;
}

// Walks the objects of the built scene and collects the names they refer to, then looks each up
// among the assets. Sets are used so that a picture or clip shared by several objects is reported
// once.
TEST_F(Locas, EveryPictureAndClipTheSceneNamesIsShipped) {
  open();
  d->advance(0.6f);
  std::set<std::string> clips = clipNames();
  // Stops here if the clip list came out nearly empty, rather than reporting each sound as missing
  // further down.
  ASSERT_GT(clips.size(), 100u);
  std::set<std::string> pictures, sounds;
  for (GameObject* o : d->app().objects()) {
    if (o->sprite()) pictures.insert(o->sprite()->picture);
    if (o->particles())
      for (const std::string& p : o->particles()->pictures) pictures.insert(p);
    if (o->audio()) sounds.insert(o->audio()->clip.name);
    if (auto* a = o->getComponent<arrastrar>())
      for (const AudioClip& c : a->sonSila) sounds.insert(c.name);
  }
  // These clips sit in the controller's own list, which the walk over audio sources and cards does
  // not read.
  for (const AudioClip& c : contr().sonidos) sounds.insert(c.name);
  for (const std::string& p : pictures)
    EXPECT_TRUE(std::filesystem::exists(kAssets / "pictures" / (p + ".svg"))) << p;
  for (const std::string& s : sounds) EXPECT_TRUE(clips.count(s)) << s;
  EXPECT_GE(contr().sonidos.size(), 2u);
  for (int i = 0; i < 4; ++i) {
    const contac* judge = card(i).getComponent<contac>();
    ASSERT_NE(judge, nullptr);
    EXPECT_GE(judge->efecto.size(), 3u);
  }
}

// Builds the set of syllables a card may have to show, then requires a voice for each on all four
// cards, since every card keeps its own list of clips.
TEST_F(Locas, EverySyllableACardCanShowHasItsVoiceAndEveryPictureItsWord) {
  open();
  d->advance(0.6f);
  const controlador3& c = contr();
  ASSERT_EQ(c.silabas.size(), 21u);
  ASSERT_EQ(c.elementoMono.size(), 21u);
  std::set<std::string> shown;
  for (std::size_t i = 0; i < c.silabas.size(); ++i) {
    std::vector<std::string> parts = text::split(c.silabas[i], ' ');
    // The table gives the syllable count for the spaced form of a word: "Xi ló fo no" splits into
    // four parts and must be stored as 4.
    EXPECT_EQ(static_cast<int>(parts.size()), c.hashtable.at(c.silabas[i]));
    // Only the ends of a word are ever missing, so middle syllables such as the "ra" of "Ca ra
    // col" need no voice here.
    shown.insert(text::toLower(parts.front()));
    shown.insert(text::toLower(parts.back()));
    std::string whole;
    for (const std::string& p : parts) whole += p;
    // The two lists run in parallel: entry i of one is the picture for entry i of the other, so
    // reordering only one of them fails here.
    const GameObject& t = *c.elementoMono[i];
    EXPECT_EQ(text::toUpper(t.name()), text::toUpper(whole)) << "the completed word is the picture's name";
    EXPECT_TRUE(t.isTemplate());
  }
  for (const std::string& s : c.silabasCortas) shown.insert(text::toLower(s));
  for (int i = 0; i < 4; ++i) {
    std::set<std::string> voiced;
    for (const AudioClip& clip : card(i).getComponent<arrastrar>()->sonSila) voiced.insert(text::toLower(clip.name));
    for (const std::string& s : shown) EXPECT_TRUE(voiced.count(s)) << "card " << i << " cannot say " << s;
  }
}

// Everything drawn, except the background, lies on the screen; texts are big enough to read.
void expectAllOnScreen(const DrawList& list, float minTextPixels) {
  for (const DrawItem& it : list.items) {
    // A match at position 0 means the name starts with "fondo_"; backgrounds may spill over the
    // screen edges.
    if (it.picture.rfind("fondo_", 0) == 0) continue;
    std::string what = it.kind == DrawKind::Text ? it.text : it.picture;
    // Half a pixel of slack on each side absorbs rounding in the layout.
    EXPECT_GE(it.rect.x, -0.5f) << what;
    EXPECT_GE(it.rect.y, -0.5f) << what;
    EXPECT_LE(it.rect.x + it.rect.w, static_cast<float>(list.width) + 0.5f) << what;
    EXPECT_LE(it.rect.y + it.rect.h, static_cast<float>(list.height) + 0.5f) << what;
    if (it.kind == DrawKind::Text) {
      EXPECT_GE(it.fontPixels, minTextPixels) << what;
    }
  }
}

// Takes centres and full sizes, and ignores depth. Boxes 2 and 3 wide overlap across when their
// centres are less than 2.5 apart, and they must overlap in height as well; boxes that merely
// touch do not count.
bool overlap(Vec3 a, Vec2 sa, Vec3 b, Vec2 sb) {
  return std::abs(a.x - b.x) < (sa.x + sb.x) / 2 && std::abs(a.y - b.y) < (sa.y + sb.y) / 2;
}

// For each screen shape, checks the layout at three moments in play order: before the start,
// during a turn, and on the board after ten turns.
TEST_F(Locas, ItFitsWideAndSquarerScreensAtEveryMoment) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    open(Driver::Options{1, 60, screen});
    d->advance(0.6f);
    expectAllOnScreen(d->host.lastDrawList(), 18);

    // A turn with the longest word: the widest drop target, and no card touching it at home.
    scriptTurn(15, true, 0);  // Xi ló fo no
    startGame();
    GameObject& w = *word();
    Vec3 ws = w.worldScale();
    // The collider's size is local, so it is scaled to world units before being compared with
    // positions.
    Vec2 target{w.collider()->size.x * ws.x, w.collider()->size.y * ws.y};
    for (int i = 0; i < 4; ++i) {
      Vec2 size = card(i).collider()->size;
      EXPECT_GE(std::min(size.x, size.y), 1.3f) << "big enough for a small finger";
      EXPECT_FALSE(overlap(card(i).position(), size, w.position(), target)) << i;
      for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(overlap(card(i).position(), size, card(j).position(), size));
      EXPECT_LT(distance(card(i).position(), w.position()), 5.0f) << "a short drag to the word";
    }
    // Text shown during a turn must be at least 40 pixels high; the start screen and the board are
    // held to 18.
    expectAllOnScreen(d->host.lastDrawList(), 40);

    // The board, with the start button beside it and the back button clear of both.
    for (int turn = 0; turn < 10; ++turn) winTurn();
    // The first of the ten wins above closes the scripted turn already open, and the wait after
    // the last one brings up the board.
    ASSERT_NE(d->find("resultado"), nullptr);
    expectAllOnScreen(d->host.lastDrawList(), 18);
    GameObject& start = d->get("comenzar");
    GameObject& back = d->get("menu");
    GameObject& board = d->get("resultado");
    Vec2 boardSize = board.sprite()->size;
    EXPECT_FALSE(overlap(start.position(), start.collider()->size, board.position(), boardSize));
    EXPECT_FALSE(overlap(back.position(), back.collider()->size, board.position(), boardSize));
    for (GameObject* b : {&start, &back}) EXPECT_GE(b->collider()->size.x, 1.1f) << b->name();
    // Touching the middle of a button must reach that button, which would fail if another object
    // lay over it and took the touch.
    EXPECT_EQ(d->app().hitTest(pointOf(start).x, pointOf(start).y), &start);
    EXPECT_EQ(d->app().hitTest(pointOf(back).x, pointOf(back).y), &back);
  }
}

}  // namespace
