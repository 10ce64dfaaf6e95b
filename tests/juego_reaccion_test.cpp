// Every answer is seen as well as heard: a wrong tap or drop marks the thing touched in the
// same frame, and the end of a game is celebrated on its results board.
#include "juego1_fixture.h"
#include "juego3_fixture.h"

namespace silabeo {
namespace {

// Searches direct children only and gives nullptr when there is no cross, so callers assert on the
// result before using it.
GameObject* cruzDe(GameObject& o) {
  for (GameObject* hijo : o.children())
    if (hijo->name() == "cruz") return hijo;
  return nullptr;
}

// An empty subclass: it borrows the game 1 fixture's helpers while its tests are reported under
// their own name.
class Reaccion : public juego1_test::Cuenta {};

TEST_F(Reaccion, AWrongNumberShowsACrossAtOnceShakesItsButtonAndBothSettle) {
  open();
  startGame(&juego1_test::kCaracol);
  waitForButtons();
  GameObject& boton = obj(juego1_test::op(juego1_test::wrongFor(3)));
  // The resting place is noted before the tap, as both the size of the shake and the return are
  // measured from it.
  Vec3 home = boton.localPosition();
  GameObject* cruz = cruzDe(boton);
  ASSERT_NE(cruz, nullptr);
  EXPECT_FALSE(cruz->visible());
  ASSERT_EQ(d->tap(boton.name()), boton.name());
  EXPECT_TRUE(cruz->visible()) << "seen in the frame of the answer";
  EXPECT_EQ(cruz->sprite()->color.a, 1.0f);
  float moved = 0;
  // The shake is sampled every frame and its largest distance kept, since a single look could
  // catch the button passing through its resting place.
  for (int i = 0; i < 200; ++i) {
    d->frame();
    moved = std::max(moved, std::abs(boton.localPosition().x - home.x));
  }
  EXPECT_GT(moved, 0.05f) << "the button shakes";
  d->advance(1.0f);
  EXPECT_FALSE(cruz->visible()) << "the cross fades away";
  EXPECT_FLOAT_EQ(boton.localPosition().x, home.x) << "and the button is back in its place";
  EXPECT_EQ(d->tap(boton.name()), boton.name()) << "it still answers";
}

TEST_F(Reaccion, TheCaptionSaysSilabaForOneSyllableAndSilabasOtherwise) {
  struct Case {
    juego1_test::Word word;
    const char* number;
    const char* caption;
  };
  // One and two syllables sit on either side of the change from singular to plural.
  const Case cases[] = {{juego1_test::kPez, "1", "sílaba"}, {juego1_test::kCebra, "2", "sílabas"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word.name);
    open();
    startGame(&c.word);
    waitForButtons();
    answerRight();
    // The caption is read only once the number has reached its final value, because the two are
    // compared as a pair.
    when([&] { return label("numero") == c.number; });
    EXPECT_EQ(label("silaba"), c.caption);
    EXPECT_TRUE(obj("silaba").visible());
  }
}

TEST_F(Reaccion, LongWordsAreSpelledOnAPlateThatFitsInsideTheCardAtBothShapes) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    for (const juego1_test::Word& w :
         {juego1_test::kMariposa, juego1_test::kTelefono, juego1_test::Word{8, "Cocodrilo", 4},
          juego1_test::Word{23, "Xilofono", 4}}) {
      SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(screen.width));
      drawn = true;
      open(juego1_test::options(1, 60, screen));
      startGame(&w);
      waitForButtons();
      answerRight();
      // The spelling grows as it is shown, so the plate is measured only when the word has its
      // full length; lengths are compared rather than texts.
      when([&] { return !spelled().empty() && text::length(spelled()) == text::length(w.name); }, 20);
      d->frame();
      // Rectangles start empty, so a plate that was never drawn keeps width 0 and fails the
      // assertion after the loop.
      Rect card{}, plate{}, word{};
      for (const DrawItem& it : d->app().drawList().items) {
        if (it.picture == "tarjeta") card = it.rect;
        if (it.picture == "placa") plate = it.rect;
        if (it.kind == DrawKind::Text && it.text == spelled()) word = it.rect;
      }
      ASSERT_GT(plate.w, 0) << "the word sits on its plate";
      EXPECT_GE(plate.x, card.x);
      EXPECT_LE(plate.x + plate.w, card.x + card.w);
      // Only left and right edges are checked, as a long word grows sideways; the text is allowed
      // half a unit of slack, the plate none.
      EXPECT_GE(word.x, plate.x - 0.5f);
      EXPECT_LE(word.x + word.w, plate.x + plate.w + 0.5f);
    }
  }
}

class ReaccionLocas : public juego3_test::Locas {};

TEST_F(ReaccionLocas, AWrongCardIsCrossedWhenItsDropIsJudgedAndTheBoardIsCelebrated) {
  open();
  startGame();
  GameObject& no = *wrong()[0];
  ASSERT_EQ(drag(no, *word()), &no);
  // One logged attempt shows the drop has been judged, so the cross is checked at that moment,
  // with no further time allowed.
  ASSERT_EQ(logged("sumo intento"), 1);
  ASSERT_NE(cruzDe(no), nullptr);
  EXPECT_TRUE(cruzDe(no)->visible()) << "in the step that judged the drop";
  d->advance(1.0f);
  EXPECT_FALSE(cruzDe(no)->visible());

  // A zero count after the wrong drop means the sound counted below can only come from the ten won
  // turns.
  EXPECT_EQ(d->host.soundCount("fin_juego"), 0u);
  for (int turn = 0; turn < 10; ++turn) winTurn();
  GameObject* board = d->find("resultado");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(d->host.soundCount("fin_juego"), 1u);
  EXPECT_EQ(d->host.soundCount("aplauso"), 1u);
  GameObject* festejo = nullptr;
  for (GameObject* hijo : board->children())
    if (hijo->name() == "festejo") festejo = hijo;
  ASSERT_NE(festejo, nullptr);
  // The particles pointer is tested first, so a missing emitter fails the expectation instead of
  // crashing.
  EXPECT_TRUE(festejo->particles() && festejo->particles()->isPlaying()) << "confetti over the board";
  // A second game ends with a second celebration.
  startGame();
  // Sound counts add up across both games, so two here means exactly one more celebration.
  for (int turn = 0; turn < 10; ++turn) winTurn();
  EXPECT_EQ(d->host.soundCount("fin_juego"), 2u);
}

}  // namespace
}  // namespace silabeo
