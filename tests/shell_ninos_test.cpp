// The menu's child picker: the corner shows who plays, a tap shows every child's animal, and
// the child's own tap makes them the one whose games are recorded, across restarts too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/kit/Pulso.h"
#include "hosts/common/sqlite_records.h"
#include "hosts/headless/driver.h"
#include "engine/settings_keys.h"
#include "shell/scenes.h"
#include "parents/Historial.h"
#include "shell/Ninos.h"
#include "shell/touchNino.h"
#include "parents/Partida.h"
#include "parents/Teclado.h"
#include "engine/text.h"

using namespace silabeo;

namespace {

// Runs the real menu on records held in memory, so each test starts with the children it asks for
// and leaves nothing on disk.
class Picker : public ::testing::Test {
 protected:
  // A run on the menu whose records hold the first child and `mas` others.
  // `nombres`: the names of those others, when given.
  void open(int mas, SettingsData stored = {}, std::vector<std::string> nombres = {}) {
    Driver::Options o;
    o.settings = std::move(stored);
    d = std::make_unique<Driver>(registerScenes, o);
    d->host.buildFrames = true;
    auto r = std::make_unique<SqliteRecords>(":memory:", log);
    // Five pictures, so `mas` may be at most 5; together with the first child, already in the
    // records, that makes six.
    const char* dibujos[] = {"conejo", "leon", "koala", "pato", "elefante"};
    // The list of names may be shorter than the number of children: the rest are added with an
    // empty name.
    for (int i = 0; i < mas; ++i) r->addChild(dibujos[i], i < static_cast<int>(nombres.size()) ? nombres[i] : "");
    // The records must be in the host before the menu starts, since the menu shows the child's
    // corner only when there are records.
    d->host.records = std::move(r);
    d->start("menu");
    d->advance(2);
  }
  // The picture shown in the menu's corner, or an empty string when the corner or its sprite is
  // not there.
  std::string corner() {
    GameObject* o = d->app().find("dibujoNino");
    return o && o->sprite() ? o->sprite()->picture : "";
  }
  // Declared before the run, so it is destroyed after it: the records inside the run were built
  // with this log.
  Log log;
  std::unique_ptr<Driver> d;
};

TEST_F(Picker, TheChildTapsTheirOwnAnimalAndTheirGamesAreRecordedForThem) {
  open(3);
  EXPECT_EQ(corner(), SqliteRecords::kFirstPicture);
  ASSERT_EQ(d->tap("nino"), "nino");
  d->advance(0.5f);
  // The first child and three more make four cards, nino_0 to nino_3; the last two names must not
  // be found.
  for (int i = 0; i < 6; ++i) {
    GameObject* card = d->app().find("nino_" + std::to_string(i));
    EXPECT_EQ(card != nullptr, i < 4) << "a card for each child, card " << i;
  }
  // tap gives the name of what took the touch: the picker's veil, not the tile it was aimed at.
  EXPECT_EQ(d->tap("cuenta"), std::optional<std::string>("Ninos")) << "the veil keeps taps off the tiles";
  d->advance(0.5f);
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "a tap beside the animals closes the picker";
  ASSERT_EQ(d->app().sceneName(), "menu");
  ASSERT_EQ(d->tap("nino"), "nino");
  // Card 0 is the first child, so card 2 is the second one added, the lion.
  ASSERT_EQ(d->tap("nino_2"), "nino_2");
  d->advance(0.5f);
  EXPECT_EQ(corner(), "leon");
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "the picker closes";
  auto elegido = Ninos::actual(d->app());
  ASSERT_TRUE(elegido);
  EXPECT_EQ(elegido->picture, "leon");
  EXPECT_EQ(d->host.storedSettings.count(setting::kNino), 1u) << "kept for the next time";

  Partida p;
  p.fecha = "2026-03-02 10:00:00";
  p.juego = "cuenta";
  // The call names no child: the game goes to whoever is chosen in the menu, and the two checks
  // below tell whether it did.
  ASSERT_TRUE(Historial::anota(d->app(), p, {{0, "cuenta", "palabra", "PEZ", true, 2.0f}}));
  ChildRecords& r = *d->host.childRecords();
  EXPECT_EQ(r.answers(elegido->id).size(), 1u);
  EXPECT_TRUE(r.answers(r.children().front().id).empty()) << "a sibling's records stay their own";
}

// However many children there are, their cards stand in centred rows of at most three, apart,
// and no wider than a row of three (250 wide, 300 apart), which fits the screen at 4:3.
TEST_F(Picker, TheCardsStandInCentredRowsWhateverTheNumberOfChildren) {
  // Starts at two, as an only child gets no picker.
  for (std::size_t n = 2; n <= ChildRecords::kMostChildren; ++n) {
    SCOPED_TRACE(n);
    // Row 0 takes cards at or above the middle, row 1 those below it. With up to three children
    // row 1 stays empty and passes the checks below with a sum of 0.
    std::vector<std::vector<float>> filas(2);
    for (std::size_t i = 0; i < n; ++i) {
      Vec2 en = touchNino::lugarDeTarjeta(i, n);
      // Half a card, 125, is added to its centre: in a full row the outer centres lie at 300, and
      // 300 + 125 gives the limit of 425.
      EXPECT_LE(std::abs(en.x) + 125.0f, 425.0f);
      filas[en.y < 0 ? 1 : 0].push_back(en.x);
      if (n <= 3) {
        EXPECT_EQ(en.y, 0.0f) << "one row in the middle";
      }
    }
    for (const auto& fila : filas) {
      float suma = 0;
      for (std::size_t k = 0; k < fila.size(); ++k) {
        suma += fila[k];
        if (k > 0) {
          // Centres at least one card's width apart mean that no two cards overlap. The difference
          // is signed, so cards placed from right to left would fail too.
          EXPECT_GE(fila[k] - fila[k - 1], 250.0f) << "cards apart, left to right";
        }
      }
      // Centres that balance around 0 add up to 0: two cards at -150 and 150, three at -300, 0 and
      // 300.
      EXPECT_NEAR(suma, 0.0f, 1e-3f) << "the row is centred";
    }
  }
  // And the picker a child opens puts them there.
  open(1);
  ASSERT_EQ(d->tap("nino"), "nino");
  d->advance(0.5f);
  ASSERT_NE(d->app().find("nino_1"), nullptr);
  // Two children, 300 apart around the middle.
  EXPECT_EQ(d->app().find("nino_0")->layout()->anchoredPosition.x, -150.0f);
  EXPECT_EQ(d->app().find("nino_1")->layout()->anchoredPosition.x, 150.0f);
}

TEST_F(Picker, ThePickerAsksWhoTheChildIsAndTheChoiceIsSaidByTheAnimalsNameOneVoiceAtATime) {
  open(2);
  ASSERT_EQ(d->tap("nino"), "nino");
  ASSERT_EQ(d->host.soundCount("quien_eres"), 1u) << "the picker asks as it opens";
  // A copy and not a reference, because the tap below adds to the host's list of sounds. Its id is
  // needed later to find this very playing among the stopped ones.
  const auto pregunta = d->host.sounds.back();
  EXPECT_EQ(pregunta.clip, "quien_eres");
  d->advance(0.5f);  // the question is still being said
  ASSERT_EQ(d->tap("nino_1"), "nino_1");
  ASSERT_FALSE(d->host.sounds.empty());
  EXPECT_EQ(d->host.sounds.back().clip, "conejo") << "the chosen animal's name acknowledges the choice";
  // Looked up by the id of the playing, not by the clip, which could be played more than once.
  EXPECT_NE(std::find(d->host.stopped.begin(), d->host.stopped.end(), pregunta.id), d->host.stopped.end())
      << "the question stops when the name is said: one voice at a time";
  GameObject* esquina = d->app().find("dibujoNino");
  ASSERT_NE(esquina, nullptr);
  const Pulso* pulso = esquina->getComponent<Pulso>();
  EXPECT_TRUE(pulso != nullptr && pulso->pulsando()) << "and seen: the corner's animal pulses";
  d->advance(3);
  // Three seconds leave time for the animal's name to end, and the pulse with it.
  EXPECT_FALSE(pulso != nullptr && pulso->pulsando()) << "until the name is said";
  EXPECT_EQ(corner(), "conejo");
}

// The animal stays the cue; a name typed for a child is shown under it, for whoever reads.
TEST_F(Picker, EachNamedChildsNameIsUnderTheirAnimalAndTheAnimalsMakeRoomForNames) {
  // Works only for an object that is on the screen and has a layout.
  auto place = [&](const std::string& name) { return d->app().find(name)->layout()->anchoredPosition; };
  open(2);
  ASSERT_EQ(d->tap("nino"), "nino");
  EXPECT_EQ(d->app().find("nombre_1")->label()->text, "");
  // Without a single name, each animal takes the place meant for a card with no text.
  EXPECT_EQ(place("dibujo_1"), touchNino::kAnimalSolo.en) << "no names: the animals fill their cards";
  ASSERT_EQ(d->tapAt(640, 700), "Ninos") << "a tap beside the cards lands on the veil";

  // One name for two added children: card 1 has it, while card 0, the first child, and card 2 have
  // none.
  open(2, {}, {"María José Fernández"});
  ASSERT_EQ(d->tap("nino"), "nino");
  EXPECT_EQ(d->app().find("nombre_0")->label()->text, "") << "the first child has no name";
  EXPECT_EQ(d->app().find("nombre_1")->label()->text, "María José Fernández");
  EXPECT_EQ(d->app().find("nombre_2")->label()->text, "");
  // A single name moves all the animals, those without a name included, so that the row stays
  // level.
  for (const char* dibujo : {"dibujo_0", "dibujo_1", "dibujo_2"})
    EXPECT_EQ(place(dibujo), touchNino::kAnimal.en) << dibujo << ": every animal at one height, over the names";
  float largo = d->app().find("nombre_1")->label()->fontSize;
  // Compared with the size given to a short name, so the test does not depend on the exact sizes.
  EXPECT_LT(largo, touchNino::letraDelNombre("Ana")) << "a long name in smaller letters, to fit its card";
  EXPECT_GT(largo, 16) << "still readable";
  ASSERT_EQ(d->tap("nino_1"), "nino_1") << "the name is no obstacle to the child's tap";
  EXPECT_EQ(corner(), "conejo");
}

TEST_F(Picker, AChildNoLongerThereOrAnOnlyChildLeavesTheFirstChildPlayingWithNoPicker) {
  // The stored choice is an id that these records do not have, as after a child was removed.
  open(0, {{setting::kNino, 99}});
  EXPECT_EQ(corner(), SqliteRecords::kFirstPicture);
  ASSERT_EQ(d->tap("nino"), "nino");
  d->advance(0.5f);
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "one child has nobody to choose between";
  // The tile itself takes the tap, so no veil was left over the menu.
  EXPECT_EQ(d->tap("cuenta"), "cuenta");
}

TEST(PickerWithoutRecords, AHostThatKeepsNoRecordsShowsNoChild) {
  Driver d(registerScenes);
  d.start("menu");
  d.advance(2);
  // Without records the corner is not built at all, so there is nothing to tap.
  EXPECT_EQ(d.app().find("nino"), nullptr);
}

}  // namespace

namespace {

TEST(ChildrenScreen, TheGrownUpAddsAChangesTheAnimalAndRemovesOnlyAfterTwoYeses) {
  Log log;
  Driver d(registerScenes);
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  // The same records that the screen works on, so each change made by tapping can be read back at
  // once.
  ChildRecords& r = *d.host.records;
  d.start("padres");
  d.advance(0.5f);
  ASSERT_EQ(d.tap("ninos"), "ninos");
  d.advance(0.5f);
  ASSERT_EQ(d.app().sceneName(), "ninos");
  EXPECT_EQ(d.app().find("quitarNino"), nullptr) << "an only child cannot be removed";

  // Five taps on top of the first child make six, after which the button itself is gone.
  for (int i = 1; i < 6; ++i) ASSERT_EQ(d.tap("anadirNino"), "anadirNino");
  ASSERT_EQ(r.children().size(), 6u);
  EXPECT_EQ(d.app().find("anadirNino"), nullptr) << "six is the most";
  std::set<std::string> animales;
  for (const ChildProfile& n : r.children()) animales.insert(n.picture);
  // A set drops repeats, so six entries mean six different animals.
  EXPECT_EQ(animales.size(), 6u) << "each new child gets an animal nobody has";

  ASSERT_EQ(d.tap("tarjetaNino_1"), "tarjetaNino_1");
  // Copied before the tap that changes it.
  std::string antes = r.children()[1].picture;
  ASSERT_EQ(d.tap("otroDibujo"), "otroDibujo");
  EXPECT_NE(r.children()[1].picture, antes);

  // The child is remembered by id, as positions in the list shift once someone is removed.
  ChildId segundo = r.children()[1].id;
  ASSERT_EQ(d.tap("quitarNino"), "quitarNino");
  ASSERT_EQ(d.tap("quitarNo"), "quitarNo");
  EXPECT_EQ(r.children().size(), 6u) << "a no keeps the child";
  ASSERT_EQ(d.tap("quitarNino"), "quitarNino");
  ASSERT_EQ(d.tap("quitarSi"), "quitarSi");
  EXPECT_EQ(r.children().size(), 6u) << "one yes is not enough";
  // Both questions use the same button names, so the second question is recognised by its own
  // object before the next yes.
  ASSERT_NE(d.app().find("pregunta2"), nullptr) << "the second question is up";
  ASSERT_EQ(d.tap("quitarSi"), "quitarSi");
  ASSERT_EQ(r.children().size(), 5u);
  // Five children left could also mean that the wrong one was removed, so each remaining id is
  // compared.
  for (const ChildProfile& n : r.children()) EXPECT_NE(n.id, segundo) << "the chosen child went";
  EXPECT_EQ(d.app().find("pregunta2"), nullptr);
}

}  // namespace

namespace {

TEST(NameKeyboard, ANameIsTypedWithCapitalsAtEachWordAccentsAndABound) {
  // One key press: the text before it, the key, and the text expected after it.
  struct Caso {
    const char* antes;
    const char* tecla;
    const char* despues;
  };
  // Keys carry capitals, and the text decides their size: capital at the start or after a space,
  // small after a letter, so "Ñ" and A give "Ña". A space is refused at the start or after another
  // space. Erasing takes a whole letter, even one of several bytes such as "Ñ". Twenty letters
  // take no more, and "ab" is refused because it is not a single key.
  const Caso casos[] = {
      {"", "Ñ", "Ñ"},          {"Ñ", "A", "Ña"},          {"Ña", Teclado::kEspacio, "Ña "},
      {"Ña ", "É", "Ña É"},    {"", Teclado::kEspacio, ""}, {"Ña ", Teclado::kEspacio, "Ña "},
      {"Ñ", Teclado::kBorra, ""}, {"Ana", "Ü", "Anaü"},  {"", Teclado::kBorra, ""},
      {"Abcdefghijklmnopqrst", "U", "Abcdefghijklmnopqrst"}, {"Ana", "ab", "Ana"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Teclado::escribe(c.antes, c.tecla), c.despues) << "\"" << c.antes << "\" + " << c.tecla;
  // Outer spaces go; the one between two words stays.
  EXPECT_EQ(Teclado::limpia(" Ana Sofía "), "Ana Sofía");
}

TEST(NameKeyboard, TheGrownUpTypesAChildsNameItIsKeptAndShownUnderTheAnimalAndCancelChangesNothing) {
  Log log;
  Driver d(registerScenes);
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  ChildRecords& r = *d.host.records;
  ASSERT_TRUE(r.addChild("conejo", ""));
  d.start("ninos");
  d.advance(0.5f);
  ASSERT_EQ(d.tap("tarjetaNino_1"), "tarjetaNino_1");
  ASSERT_EQ(d.tap("nombreNino"), "nombreNino");
  // The second space is refused, and the O is typed and then erased, which leaves "Ñandú " with
  // one space; the underscore on the screen is the cursor.
  for (const char* k : {"Ñ", "A", "N", "D", "Ú", "espacio", "espacio", "O", "borrar"})
    ASSERT_EQ(d.tap(std::string("tecla_") + k), std::string("tecla_") + k);
  EXPECT_EQ(d.app().find("nombreTecleado")->label()->text, "Ñandú _");
  EXPECT_EQ(d.tap("volverPadres"), std::optional<std::string>("Teclado")) << "the keyboard's veil keeps taps off the screen";
  ASSERT_EQ(d.tap("tecla_listo"), "tecla_listo");
  EXPECT_EQ(d.app().find("Teclado"), nullptr) << "done closes the keyboard";
  // The space still at the end when done was tapped is not kept.
  EXPECT_EQ(r.children()[1].name, "Ñandú");
  EXPECT_EQ(r.children()[0].name, "") << "only the chosen child is named";
  EXPECT_EQ(d.app().find("nombre_1")->label()->text, "Ñandú") << "under the child's animal";

  ASSERT_EQ(d.tap("nombreNino"), "nombreNino");
  EXPECT_EQ(d.app().find("nombreTecleado")->label()->text, "Ñandú_") << "the keyboard opens on the name there is";
  // Five letters are already there, so 25 more go well past the bound; each tap must still land on
  // its key.
  for (int i = 0; i < 25; ++i) ASSERT_EQ(d.tap("tecla_M"), "tecla_M");
  // Counts letters and not bytes, as Ñ and ú take two bytes each in UTF-8. The one extra is the
  // cursor.
  EXPECT_EQ(text::length(d.app().find("nombreTecleado")->label()->text), Teclado::kMaxLetras + 1) << "bounded";
  ASSERT_EQ(d.tap("tecla_cancelar"), "tecla_cancelar");
  EXPECT_EQ(r.children()[1].name, "Ñandú") << "cancel keeps the name";

  // A restart reads it back.
  d.start("ninos");
  d.advance(0.5f);
  EXPECT_EQ(d.app().find("nombre_1")->label()->text, "Ñandú");
}

TEST(NameKeyboard, APhysicalKeyboardTypesTheSameLettersOnlyWhileTheKeyboardIsOpen) {
  Log log;
  Driver d(registerScenes);
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  ChildRecords& r = *d.host.records;
  ASSERT_TRUE(r.addChild("conejo", ""));
  d.start("ninos");
  d.advance(0.5f);
  ASSERT_EQ(d.tap("tarjetaNino_1"), "tarjetaNino_1");
  // type tells whether anything took the text; here the screen is open but its keyboard is not.
  EXPECT_FALSE(d.type("Ana")) << "nothing takes typing while the keyboard is closed";
  EXPECT_FALSE(d.app().keyboard().wanted());

  ASSERT_EQ(d.tap("nombreNino"), "nombreNino");
  EXPECT_TRUE(d.app().keyboard().wanted()) << "the host turns text input on now";
  // What the platform composes: small or capital letters, Ñ and accents; what this keyboard has
  // not (digits, signs, other scripts) is left out.
  ASSERT_TRUE(d.type("ñandú"));
  // The digit and the comma are dropped and the space is kept, so the small s comes after a space
  // and turns into a capital: "Ñandú S". The capitals typed next become small, since each follows
  // a letter.
  ASSERT_TRUE(d.type("1 ,s"));
  ASSERT_TRUE(d.type("OFÍA!ß€ж"));
  EXPECT_EQ(d.app().find("nombreTecleado")->label()->text, "Ñandú Sofía_");
  // Two presses take away the a and the í, leaving "Ñandú Sof" for the capitals below to complete.
  ASSERT_TRUE(d.pressKey(Keyboard::Key::Backspace));
  ASSERT_TRUE(d.pressKey(Keyboard::Key::Backspace));
  ASSERT_TRUE(d.type("ÍA"));
  EXPECT_EQ(d.app().find("nombreTecleado")->label()->text, "Ñandú Sofía_") << "a letter after a letter is small";
  ASSERT_TRUE(d.type("abcdefghijklmnopqrstuvwxyz"));
  EXPECT_EQ(text::length(d.app().find("nombreTecleado")->label()->text), Teclado::kMaxLetras + 1) << "bounded alike";
  // "Ñandú Sofía" is eleven letters with its space; the alphabet filled the name up to twenty, so
  // nine presses bring it back.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(d.pressKey(Keyboard::Key::Backspace));
  // Enter is done: the name is kept and the keyboard closes; what was typed after it in the
  // same frame goes nowhere.
  d.app().keyboard().pressed(Keyboard::Key::Enter);
  // Given straight to the keyboard, like the Enter before it, so that both wait for the single
  // frame below.
  d.app().keyboard().typed("x");
  d.frame();
  EXPECT_EQ(d.app().find("Teclado"), nullptr);
  EXPECT_FALSE(d.app().keyboard().wanted()) << "the host turns text input off again";
  EXPECT_EQ(r.children()[1].name, "Ñandú Sofía");
  EXPECT_EQ(d.app().find("nombre_1")->label()->text, "Ñandú Sofía");

  // Escape is cancel.
  ASSERT_EQ(d.tap("nombreNino"), "nombreNino");
  ASSERT_TRUE(d.type("x"));
  // The x is on the keyboard's line when Escape comes, so a cancel that saved would change the
  // name.
  ASSERT_TRUE(d.pressKey(Keyboard::Key::Escape));
  EXPECT_EQ(d.app().find("Teclado"), nullptr);
  EXPECT_EQ(r.children()[1].name, "Ñandú Sofía");
  EXPECT_FALSE(d.pressKey(Keyboard::Key::Enter)) << "a closed keyboard takes no keys";

  // Leaving the screen with the keyboard open lets the keyboard go.
  ASSERT_EQ(d.tap("nombreNino"), "nombreNino");
  // Changes scene without done or cancel, so closing the keyboard is left to the end of the screen
  // itself.
  d.start("menu");
  d.advance(0.5f);
  EXPECT_FALSE(d.app().keyboard().wanted());
}

TEST(ChildrenScreen, TheExportIsTheChildPlayingsAndSaysWhoseByTheirAnimal) {
  Log log;
  // With the gate off, a plain tap on "padres" is enough to enter the grown-ups' screen.
  Driver d(registerScenes, Driver::Options{1, 60, {1280, 720}, {{"gate.off", 1}}});
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);
  ChildRecords& r = *d.host.records;
  auto conejo = r.addChild("conejo", "");
  ASSERT_TRUE(conejo);
  Partida p;
  p.fecha = "2026-03-02 10:00:00";
  p.juego = "cuenta";
  p.palabras = {{"PEZ", true}};
  GameRecord g;
  g.line = p.linea();
  // The game is written straight into the records for the rabbit's child, so nothing has to be
  // played first.
  ASSERT_TRUE(r.saveGame(*conejo, g, 10));
  d.start("menu");
  d.advance(2);
  ASSERT_EQ(d.tap("nino"), "nino");
  // Card 1 is the rabbit. The export is asked for later on another screen, so the choice has to
  // carry over from the menu.
  ASSERT_EQ(d.tap("nino_1"), "nino_1");
  ASSERT_EQ(d.tap("padres"), "padres");
  d.advance(1);
  ASSERT_EQ(d.app().sceneName(), "padres");
  ASSERT_EQ(d.tap("exportar"), "exportar");
  // Must hold before the next line, which reads the first export.
  ASSERT_EQ(d.host.exports.size(), 1u);
  const auto& [nombre, csv] = *d.host.exports.begin();
  // rfind from position 0 tests the beginning only, so the rest of the file name is left open.
  EXPECT_EQ(nombre.rfind("historial-conejo-", 0), 0u) << nombre;
  EXPECT_NE(csv.find("PEZ"), std::string::npos) << "the chosen child's games";
}

}  // namespace
