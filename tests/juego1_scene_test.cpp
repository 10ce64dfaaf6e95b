// Game 1's scene: how it opens, that its catalogue and pictures agree, that everything
// it names ships with the game, and that a child can see and reach it at 16:9 and 4:3.
#include <filesystem>
#include <fstream>
#include <set>

#include "juego1_fixture.h"
#include "engine/text.h"

namespace silabeo::juego1_test {
namespace {

namespace fs = std::filesystem;

class Escena : public Cuenta {
 protected:
  // The component is dereferenced without a check, so the name must belong to an object that
  // carries a touch, such as "op1" to "op4".
  touch& button(const std::string& name) { return *obj(name).getComponent<touch>(); }
};

TEST_F(Escena, OpensWithOnlyTheStartAndBackButtonsShown) {
  // Without drawn frames the draw list checked at the end would have no items to look through.
  drawn = true;
  open();
  for (const char* tag : {"resto", "Numeros"}) {
    // The tag has to match something first, or the loop below would pass without looking at a
    // single object.
    EXPECT_FALSE(d->app().findAllWithTag(tag).empty()) << tag;
    for (GameObject* o : d->app().findAllWithTag(tag)) EXPECT_FALSE(o->visible()) << o->name();
  }
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(obj(op(n)).colliderOn());
  EXPECT_TRUE(obj("comenzar").visible());
  EXPECT_FALSE(obj("comenzar").colliderOn()) << "not before the introduction";
  EXPECT_EQ(d->tap("menu"), "menu");
  EXPECT_EQ(d->find("resultado"), nullptr) << "the board waits, inactive";
  EXPECT_NE(d->find("Main Camera"), nullptr);
  // The fit test further down takes -5 to 5 as the vertical limits, which match this size;
  // changing one means changing the other.
  EXPECT_EQ(d->app().mainCamera()->size, 5.0f);
  // The pictures are models only: never found, never drawn.
  for (const auto& t : contr().elementoMono) EXPECT_EQ(d->find(t->name()), nullptr) << t->name();
  ASSERT_FALSE(d->app().drawList().items.empty());
  for (const auto& item : d->app().drawList().items) EXPECT_NE(item.picture, "pez");
}

TEST_F(Escena, EachWordHasItsPictureVoiceSpellingLabelAndSyllableClip) {
  open();
  controlador& c = contr();
  // silabas, elementoMono and kStems are read with the same index, so both sizes are settled
  // before the loop and a word's position is the same in each list.
  ASSERT_EQ(c.silabas.size(), 28u);
  ASSERT_EQ(c.elementoMono.size(), 28u);
  touch& any = button("op1");
  std::map<int, int> bySyllables;
  for (std::size_t i = 0; i < 28; ++i) {
    const std::string& word = c.silabas[i];
    SCOPED_TRACE(word);
    // Syllables are separated by spaces, and only non-empty pieces count. A lone syllable followed
    // by one space splits into two pieces, one of them empty, and so counts as 1.
    std::vector<std::string> pieces = text::split(word, ' ');
    int filled = 0;
    for (const auto& p : pieces) filled += p.empty() ? 0 : 1;
    EXPECT_EQ(c.hashtable.at(word), filled) << "the count is the number of syllables";
    if (filled == 1) {
      EXPECT_EQ(pieces.size(), 2u) << "a one-syllable word ends in one space";
    }
    ++bySyllables[filled];

    // The template at the same index shows, says and spells this word.
    GameObject& t = *c.elementoMono[i];
    std::string plain;
    for (const auto& p : pieces) plain += p;
    // The word joined without its spaces must equal the template's name once accents and capitals
    // are ignored.
    EXPECT_EQ(text::toLower(t.name()), text::toLower(text::stripAccents(plain)));
    EXPECT_EQ(t.sprite()->picture, kStems[i]);
    EXPECT_EQ(t.audio()->clip.name, kStems[i]);
    ASSERT_NE(t.child(0), nullptr);
    ASSERT_NE(t.child(0)->label(), nullptr);
    EXPECT_EQ(t.child(0)->label()->text, "");
    EXPECT_EQ(t.child(0)->localPosition(), Vec3{}) << "spelled on the middle of the picture";

    // The first syllable clip a right answer would find is this word's own.
    std::string found;
    // Clips are tried in list order and match on three letters alone: "pez" from "pez_silabas"
    // fits "Pez". Two words sharing their first three letters would both get the earlier clip, and
    // with no match the name stays empty; either way the check below fails.
    for (const AudioClip& clip : any.sonidoSiliba)
      if (text::startsWith(text::toLower(t.name()), text::toLower(text::firstChars(clip.name, 3)))) {
        found = clip.name;
        break;
      }
    EXPECT_EQ(found, std::string(kStems[i]) + "_silabas");
  }
  // The four groups add up to 28 (7 + 8 + 8 + 5). A word with five syllables, which no number
  // button could answer, would add a fifth key and break the equality.
  EXPECT_EQ(bySyllables, (std::map<int, int>{{1, 7}, {2, 8}, {3, 8}, {4, 5}}));
  EXPECT_EQ(c.sonidos.size(), 2u);
  EXPECT_EQ(c.sonidos.at(0).name, "intro_cuenta");
  EXPECT_EQ(c.sonidos.at(1).name, "pregunta_cuenta");
  for (int n = 1; n <= 4; ++n) {
    touch& b = button(op(n));
    ASSERT_EQ(b.sonidos.size(), 2u);
    EXPECT_TRUE(text::startsWith(b.sonidos[0].name, "otra_vez"));
    EXPECT_TRUE(text::startsWith(b.sonidos[1].name, "bien"));
    ASSERT_EQ(b.efecto.size(), 3u);
    for (const auto& e : b.efecto) EXPECT_NE(e->particles(), nullptr);
  }
}

// The assets folder, found from the executable as the command line finds it.
fs::path assets() { return SILABEO_ASSETS_DIR; }

// Collects one tab-separated column, counted from 0. Lines too short to have it are skipped, and a
// file that cannot be opened gives an empty set, which is why the caller asserts that its sets are
// not empty.
std::set<std::string> column(const fs::path& file, std::size_t index) {
  std::set<std::string> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto f = text::split(line, '\t');
    if (f.size() > index) out.insert(f[index]);
  }
  return out;
}

TEST_F(Escena, EveryPictureAndClipItNamesShipsWithTheGame) {
  open();
  std::set<std::string> pictures = column(assets() / "pictures.tsv", 0);
  std::set<std::string> clips = column(assets() / "voices.tsv", 0);
  // Recorded sounds are known by file name without extension, so they join the names from the
  // table in one set.
  for (const auto& entry : fs::directory_iterator(assets() / "sounds")) clips.insert(entry.path().stem().string());
  ASSERT_FALSE(pictures.empty());
  ASSERT_FALSE(clips.empty());

  std::set<std::string> used, heardClips;
  for (GameObject* o : d->app().objects()) {
    if (o->sprite() != nullptr) used.insert(o->sprite()->picture);
    // A sprite holds just its current picture, so the frames of each animation state are gathered
    // separately.
    if (o->animator() != nullptr)
      for (const auto& [name, state] : o->animator()->states) used.insert(state.frames.begin(), state.frames.end());
    if (o->particles() != nullptr) used.insert(o->particles()->pictures.begin(), o->particles()->pictures.end());
    if (o->audio() != nullptr) heardClips.insert(o->audio()->clip.name);
    if (auto* t = o->getComponent<touch>()) {
      for (const auto& c : t->sonidos) heardClips.insert(c.name);
      for (const auto& c : t->sonidoSiliba) heardClips.insert(c.name);
    }
  }
  for (const auto& c : contr().sonidos) heardClips.insert(c.name);
  for (const auto& p : used) {
    EXPECT_TRUE(pictures.count(p)) << "picture " << p;
    EXPECT_TRUE(fs::exists(assets() / "pictures" / (p + ".svg"))) << p;
  }
  for (const auto& c : heardClips) EXPECT_TRUE(clips.count(c)) << "clip " << c;
  // Guards against a search that found too little: 28 words with a spoken and a syllable clip make
  // 56, the controller's two make 58, and at least one try-again and one praise clip make 60.
  EXPECT_GE(heardClips.size(), 28u * 2 + 2 + 2);
}

// The box a sprite or a label covers, in world units (labels as the engine lays them out).
struct Box {
  float left, right, bottom, top;
};
Box boxOf(GameObject& o) {
  Vec3 p = o.position();
  Vec3 s = o.worldScale();
  if (o.sprite() != nullptr) {
    Vec2 z = o.sprite()->size;
    return {p.x - z.x * s.x / 2, p.x + z.x * s.x / 2, p.y - z.y * s.y / 2, p.y + z.y * s.y / 2};
  }
  float h = o.label()->fontSize * s.y;
  float w = h * 0.6f * static_cast<float>(o.label()->text.size()) + h;
  return {p.x - w / 2, p.x + w / 2, p.y - h / 2, p.y + h / 2};
}

TEST_F(Escena, EverythingFitsAFourThreeScreenAndTheNumbersAreBigAndApart) {
  open();
  d->advance(1);
  // Everything but the background, the board included, within the middle 13.2 x 10 units.
  for (GameObject* o : d->app().objects()) {
    // Hidden objects are measured too, since visibility is not asked. Those with neither sprite
    // nor label are skipped because boxOf could not measure them.
    if (o->name() == "fondo" || (o->sprite() == nullptr && o->label() == nullptr)) continue;
    Box b = boxOf(*o);
    EXPECT_GE(b.left, -6.6f) << o->name();
    EXPECT_LE(b.right, 6.6f) << o->name();
    EXPECT_GE(b.bottom, -5.0f) << o->name();
    EXPECT_LE(b.top, 5.0f) << o->name();
  }
  // The longest word, in capitals, fits too.
  GameObject& palabra = *contr().elementoMono[kTelefono.index]->child(0);
  // The text is borrowed for measuring and cleared again, as templates keep an empty label.
  palabra.label()->text = "COCODRILO";
  Box w = boxOf(palabra);
  palabra.label()->text = "";
  EXPECT_NEAR((w.left + w.right) / 2, 0.0f, 1e-4) << "centred on its picture";
  // The template is centred on x = 0, so the place where a turn shows the picture is added by
  // hand.
  EXPECT_GE(w.left + controlador::kPosicionImagen.x, -6.6f);
  EXPECT_LE(w.right + controlador::kPosicionImagen.x, 6.6f);
  EXPECT_GE(palabra.label()->fontSize, 1.0f) << "large enough for a beginning reader";

  std::vector<Box> numbers;
  for (int n = 1; n <= 4; ++n) {
    GameObject& b = obj(op(n));
    EXPECT_GE(b.collider()->size.x, 1.3f);
    EXPECT_GE(b.collider()->size.y, 1.3f);
    numbers.push_back(boxOf(b));
  }
  // This also fixes the order: "op1" to "op4" must run from left to right, or the difference turns
  // negative.
  for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_GE(numbers[i].left - numbers[i - 1].right, 0.5f);
  // Hand and display beside the picture, the numbers under it.
  Box picture = boxOf(*contr().elementoMono[0]);
  // Moved in both directions, because the hand and display are compared sideways and the numbers
  // from below.
  picture = {picture.left + controlador::kPosicionImagen.x, picture.right + controlador::kPosicionImagen.x,
             picture.bottom + controlador::kPosicionImagen.y, picture.top + controlador::kPosicionImagen.y};
  EXPECT_LE(boxOf(obj("mano")).right, picture.left);
  EXPECT_GE(boxOf(obj("numero")).left, picture.right);
  for (const Box& n : numbers) EXPECT_LE(n.top, picture.bottom);
}

TEST_F(Escena, AChildCanPlayATurnOnAFourThreeTablet) {
  drawn = true;
  open(options(1, 60, {1024, 768}));
  startGame(&kCebra);
  waitForButtons();
  for (const auto& item : d->app().drawList().items) {
    if (item.picture == "fondo_juego1") continue;
    EXPECT_GE(item.rect.x, 0.0f) << item.picture << item.text;
    EXPECT_LE(item.rect.x + item.rect.w, 1024.0f) << item.picture << item.text;
  }
  // Cebra has two syllables, so this answer is wrong; the buttons must stay on for the right one
  // that follows.
  EXPECT_EQ(d->tap("op1"), "op1");
  EXPECT_EQ(d->tap("op2"), "op2");
  EXPECT_EQ(board().cifras(2).palabras, 1);
  // The result is read before this tap because the back button leaves the game.
  EXPECT_EQ(d->tap("menu"), "menu");
}

}  // namespace
}  // namespace silabeo::juego1_test
