// Game 2's draws: which pictures a turn shows, how they are named and laid out.
#include <set>

#include "juego2_fixture.h"

using namespace silabeo;
using namespace silabeo::juego2_test;

namespace {

TEST_F(Intruso, PicturesAreNamedWithTheOddOnesCount) {
  struct Case {
    int oddGroup;
    int slot, index;
    std::vector<int> othersDraws;  // the others' group is drawn again while it equals the odd one's
    int othersGroup;
  };
  const Case cases[] = {
      {0, 4, 6, {1}, 1},    {1, 0, 0, {0}, 0}, {1, 2, 3, {1, 1, 2}, 2},
      {2, 1, 7, {2, 0}, 0}, {3, 3, 4, {2}, 2}, {3, 0, 0, {0}, 0},
  };
  open();
  auto scriptTurn = [&](const Case& c) {
    scriptOdd(c.oddGroup, c.slot, c.index);
    for (int r : c.othersDraws) script({rangePick(r, 3)});
  };
  scriptTurn(cases[0]);
  startGame();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn());
    GameObject& model = templateAt(c.oddGroup, c.index);
    GameObject* o = odd();
    EXPECT_EQ(o->name(), "ok_" + std::to_string(c.oddGroup + 1) + "_" + model.name() + "(Clone)");
    EXPECT_EQ(o->position(), contr().objetos[static_cast<std::size_t>(c.slot)]->localPosition());
    // The reductions are subtracted from the template's scale, the odd one's more.
    EXPECT_FLOAT_EQ(o->localScale().x, model.localScale().x - 0.6f);
    EXPECT_FLOAT_EQ(o->localScale().y, model.localScale().y - 0.6f);
    EXPECT_FLOAT_EQ(o->localScale().z, model.localScale().z);
    for (GameObject* p : others()) {
      EXPECT_EQ(groupOf(*p), c.othersGroup);
      EXPECT_FLOAT_EQ(p->localScale().x, model.localScale().x - 0.5f);
      EXPECT_FLOAT_EQ(p->localScale().y, model.localScale().y - 0.5f);
    }
    tapOdd();
    if (i + 1 < std::size(cases)) scriptTurn(cases[i + 1]);
    d->advance(2.5f);
  }
}

// The others take their template indices from the four-syllable pool, so an odd one of
// four syllables leaves exactly the other four indices to them, whichever their group.
TEST_F(Intruso, APolysyllabicOddOneLendsItsIndexToNoneOfTheOthers) {
  open();
  struct Case {
    int index, othersGroup;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {2, 0}, {4, 2}};
  auto scriptTurn = [&](const Case& c) {
    scriptOdd(3, 0, c.index);
    script({rangePick(c.othersGroup, 3)});
  };
  scriptTurn(cases[0]);
  startGame();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    std::multiset<std::string> shown, expected;
    for (GameObject* p : others()) shown.insert(p->sprite()->picture);
    for (int k = 0; k < 5; ++k)
      if (k != c.index) expected.insert(templateAt(c.othersGroup, k).sprite()->picture);
    EXPECT_EQ(shown, expected);
    tapOdd();
    if (i + 1 < std::size(cases)) scriptTurn(cases[i + 1]);
    d->advance(2.5f);
  }
}

// Over many seeded turns: each group is the odd one's about a quarter of the time; the
// others are never of the odd one's group nor of four syllables, never repeat a picture
// within a turn, and never take the index a four-syllable odd one took.
TEST_F(Intruso, OddGroupsComeOutEvenlyOverManyTurns) {
  const std::uint32_t seeds[] = {11, 12, 13};
  const int turnsPerSeed = 400;
  int oddCount[4] = {};
  int othersCount[4] = {};
  for (std::uint32_t seed : seeds) {
    open(Driver::Options{seed, 20, {1280, 720}});
    startGame();
    for (int t = 0; t < turnsPerSeed; ++t) {
      GameObject* o = odd();
      if (o == nullptr) {  // the board after ten turns: a new game
        ASSERT_EQ(d->tap("comenzar"), "comenzar");
        o = odd();
      }
      ASSERT_NE(o, nullptr);
      int g = groupOf(*o);
      ++oddCount[g];
      auto rest = others();
      ASSERT_EQ(rest.size(), 4u);
      int r = groupOf(*rest.front());
      ++othersCount[r];
      ASSERT_NE(r, g);
      ASSERT_NE(r, 3);
      std::set<std::string> pictures;
      for (GameObject* p : rest) {
        ASSERT_EQ(groupOf(*p), r);
        pictures.insert(p->sprite()->picture);
      }
      ASSERT_EQ(pictures.size(), 4u) << "a picture shown twice in one turn";
      if (g == 3) {
        int taken = indexOf(templateOfPicture.at(o->sprite()->picture), 3);
        ASSERT_EQ(pictures.count(templateAt(r, taken).sprite()->picture), 0u);
      }
      tapOdd();
      d->advance(2.5f);
    }
  }
  const int total = turnsPerSeed * static_cast<int>(std::size(seeds));
  for (int g = 0; g < 4; ++g) EXPECT_NEAR(oddCount[g], total / 4, total / 4 * 0.2) << "group " << g;
  EXPECT_EQ(othersCount[3], 0);
}

// A screen with one slot fewer: the odd one and three others, and the game goes on.
TEST_F(Intruso, WithFourSlotsThreeOthersArePlaced) {
  open({}, [](App& a) {
    auto* c = a.findComponent<controlador2>("controlador");
    a.destroy(*c->objetos.back());
    c->objetos.pop_back();
  });
  startGame();
  for (int turn = 1; turn <= 10; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_NO_FATAL_FAILURE(expectWellFormedTurn(3));
    tapOdd();
    d->advance(2.5f);
  }
  ASSERT_NE(d->app().find("resultado"), nullptr);
  int words = 0;
  for (int k = 1; k <= 4; ++k) words += board().cifras(k).palabras;
  EXPECT_EQ(words, 10);
  for (const LogLine& l : d->log().lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

}  // namespace
