// Game 3's turns as a child plays them: the start, the word with its gap, the cards on
// offer, ten turns and the board, and the buttons.
#include <set>

#include "juego3_fixture.h"

using namespace silabeo;
using namespace silabeo::juego3_test;

namespace {

TEST_F(Locas, TheStartButtonOpensATurn) {
  open();
  GameObject& start = d->get("comenzar");
  EXPECT_TRUE(start.visible() && start.colliderOn());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(card(i).visible() || card(i).colliderOn()) << "no cards before a game";
  EXPECT_EQ(d->find("resultado"), nullptr) << "the board waits for the end of a game";

  startGame();
  ASSERT_NE(picture(), nullptr);
  expectNear(picture()->position(), {-0.244319f, 1, 0});
  EXPECT_NEAR(picture()->localScale().x, 0.9f, 1e-6);
  ASSERT_NE(word(), nullptr);
  EXPECT_NE(wordText().find("__"), std::string::npos);
  EXPECT_EQ(turnSounds(), 1u);
  EXPECT_FALSE(start.visible() || start.colliderOn());
  EXPECT_FALSE(d->get("numero").visible());
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(card(i).visible() && card(i).colliderOn()) << i;
    EXPECT_FALSE(labelOf(card(i)).empty()) << i;
  }
  EXPECT_NE(rightIndex(), 3);
  EXPECT_EQ(wrong().size(), 3u);
}

struct GapCase {
  int word;
  bool gapLast;
  const char* gapped;
  const char* rightCard;
  float width;
  const char* whole;
};

TEST_F(Locas, OnlyTheFirstOrLastSyllableIsMissingAndTheTargetFitsTheWord) {
  const GapCase cases[] = {
      {17, false, "__RRO", "PE", 3, "PERRO"},         {17, true, "PE__", "RRO", 3, "PERRO"},
      {10, true, "LE__", "ÓN", 3, "LEÓN"},            {8, true, "DEL__", "FÍN", 3, "DELFÍN"},
      {1, false, "__RACOL", "CA", 5, "CARACOL"},      {14, true, "KOA__", "LA", 5, "KOALA"},
      {2, true, "ELEFAN__", "TE", 7, "ELEFANTE"},     {15, false, "__LÓFONO", "XI", 7, "XILÓFONO"},
      {12, true, "TELÉFO__", "NO", 7, "TELÉFONO"},    {20, false, "__TO", "AU", 3, "AUTO"},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.whole);
    open();
    d->advance(0.6f);
    scriptTurn(c.word, c.gapLast, 1);
    startGame();
    EXPECT_EQ(wordText(), c.gapped);
    GameObject* w = word();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->collider()->size, (Vec2{c.width, 2}));
    EXPECT_TRUE(w->collider()->trigger);
    EXPECT_EQ(rightIndex(), 1);
    EXPECT_EQ(labelOf(card(1)), c.rightCard);
    ASSERT_EQ(drag(card(1), *w), &card(1));
    EXPECT_EQ(wordText(), c.whole) << "the gapped word gives way to the whole word";
  }
}

// A card that differs from the answer only by its accent sounds the same: it is never offered.
TEST_F(Locas, NoCardSoundsLikeTheAnswerOnceAccentsAreSetAside) {
  struct Caso {
    int word;
    int twin;  // the short syllable that sounds like the missing one
    const char* right;
    const char* clip;
  };
  for (const Caso& c : {Caso{10, kOn, "ÓN", "ón"}, Caso{8, kFin, "FÍN", "fín"}}) {
    SCOPED_TRACE(c.right);
    open();
    // The twin is drawn first and refused; the next three draws fill the cards.
    scriptTurn(c.word, true, 0, {c.twin, kCe, kMa, kNo});
    startGame();
    EXPECT_EQ(labelOf(card(0)), c.right);
    EXPECT_EQ(labelOf(card(1)), "CE");
    EXPECT_EQ(labelOf(card(2)), "MA");
    EXPECT_EQ(labelOf(card(3)), "NO");
    EXPECT_EQ(d->app().random().scriptedLeft(), 0u);
    // The right card speaks its own syllable.
    down(pointOf(card(0)));
    up(pointOf(card(0)));
    EXPECT_EQ(d->host.soundCount(c.clip), 1u);
  }
}

TEST_F(Locas, KoalaWithTheGapLastNeverOffersLaNorTheSameSyllableTwice) {
  open();
  // La is drawn twice and refused (it is the missing la); Co's second draw is refused too.
  scriptTurn(14, true, 2, {kLa, kLa, kCo, kMa, kCo, kLa, kNo});
  startGame();
  EXPECT_EQ(labelOf(card(2)), "LA");
  EXPECT_EQ(labelOf(card(0)), "CO");
  EXPECT_EQ(labelOf(card(1)), "MA");
  EXPECT_EQ(labelOf(card(3)), "NO");
  EXPECT_EQ(d->app().random().scriptedLeft(), 0u);
}

TEST_F(Locas, AStartInTheFirstHalfSecondDrawsFromTheWholeCatalogue) {
  open();
  // Both turns take the last entry of the pool: Auto first, then, if the pool was not
  // refilled behind the game's back at 0.5 s, Gallina.
  script({0.0f, rangePick(0, 2), rangePick(0, 3)});
  startGame(false);
  ASSERT_LT(d->time(), 0.5f);
  EXPECT_EQ(pictureName(), "Auto(Clone)");
  EXPECT_EQ(wordText(), "__TO");
  ASSERT_EQ(drag(right(), *word()), &right());
  script({0.0f});
  d->advance(2.05f);
  EXPECT_EQ(pictureName(), "Gallina(Clone)");
}

TEST_F(Locas, TenTurnsOfDifferentWordsThenTheBoardAndANewGameDrawsFromAllAgain) {
  open();
  startGame();
  std::size_t objectsAtSetUp = d->app().objectCount();
  std::vector<std::string> played;
  for (int turn = 0; turn < 10; ++turn) {
    SCOPED_TRACE(turn);
    played.push_back(pictureName());
    EXPECT_EQ(d->app().objectCount(), objectsAtSetUp) << "every turn's clones go with it";
    winTurn();
  }
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 10u);
  EXPECT_EQ(turnSounds(), 10u);

  // The game is over: cards away, the board and the start button back.
  EXPECT_EQ(word(), nullptr);
  EXPECT_EQ(picture(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(card(i).visible() || card(i).colliderOn()) << i;
  GameObject& start = d->get("comenzar");
  EXPECT_TRUE(start.visible() && start.colliderOn());
  ASSERT_NE(d->find("resultado"), nullptr);
  int words = 0;
  for (const char* tag : {"Mono", "Bisi", "Tris", "Poli"}) {
    GameObject* row = d->app().findWithTag(tag);
    ASSERT_NE(row, nullptr) << tag;
    words += std::stoi(row->child(1)->label()->text);
    EXPECT_EQ(row->child(2)->label()->text, "0") << tag;
    EXPECT_TRUE(text::endsWith(row->child(3)->label()->text, " Seg")) << tag;
  }
  EXPECT_EQ(words, 10);
  EXPECT_EQ(board().cifras(1).palabras, 0) << "no word has one syllable";

  // Nothing more happens on its own.
  d->advance(5);
  EXPECT_EQ(turnSounds(), 10u);

  // A new game may draw the first game's first word again: the pool is whole once more.
  int index = -1;
  for (std::size_t i = 0; i < contr().elementoMono.size(); ++i)
    if (contr().elementoMono[i]->name() + "(Clone)" == played.front()) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  scriptTurn(index, false, 0);
  startGame();
  EXPECT_EQ(d->find("resultado"), nullptr);
  EXPECT_EQ(pictureName(), played.front());
  EXPECT_EQ(board().cifras(2).palabras + board().cifras(3).palabras + board().cifras(4).palabras, 0)
      << "the board starts from zero";
}

TEST_F(Locas, TheFirstTurnAfterComingBackFromTheMenuTimesOnlyItself) {
  open();
  startGame();
  d->advance(3);
  ASSERT_EQ(d->tap("menu"), "menu");
  d->advance(0.9f);
  EXPECT_EQ(d->app().sceneName(), "juego3") << "the menu opens a second after the tap";
  d->advance(0.2f);
  ASSERT_EQ(d->app().sceneName(), "menu");
  d->advance(5);
  d->start("juego3");
  d->advance(4);
  scriptTurn(0, false, 0);
  startGame();
  d->advance(1.5f - 8 * d->frameTime());  // the finger lets go on the drag's eighth frame
  ASSERT_EQ(drag(right(), *word()), &right());
  EXPECT_NEAR(board().cifras(2).segundos, 1.5f, 0.05f);
}

struct ButtonCase {
  const char* object;
  const char* renamed;
  bool starts;
  bool goesToMenu;
};

TEST_F(Locas, ButtonsGoByTheirNameInAnyCase) {
  const ButtonCase cases[] = {
      {"comenzar", "Comenzar", true, false},
      {"comenzar", "COMENZAR", true, false},
      {"menu", "MENU", false, true},
      {"menu", "Menu", false, true},
      {"comenzar", "empezar", false, false},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.renamed);
    open();
    d->advance(0.6f);
    d->get(c.object).setName(c.renamed);
    ASSERT_EQ(d->tap(c.renamed), c.renamed);
    d->advance(1.1f);
    EXPECT_EQ(word() != nullptr, c.starts);
    EXPECT_EQ(d->app().sceneName() == "menu", c.goesToMenu);
  }
}

}  // namespace
