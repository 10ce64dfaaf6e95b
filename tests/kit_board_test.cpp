// The results board: records per syllable count and the four rows it writes.
#include <gtest/gtest.h>

#include "hosts/headless/driver.h"
#include "games/kit/Mresultado.h"

using namespace silabeo;

namespace {

// Builds the smallest scene the board can work in: its controller and four tagged rows of four
// labelled cells each.
class Board : public ::testing::Test {
 protected:
  Board()
      : d([](App& app) {
          app.registerScene("tablero", [](App& a) {
            a.create("controlador").addComponent<Mresultado>();
            GameObject& board = a.create("resultado");
            const char* tags[] = {"Mono", "Bisi", "Tris", "Poli"};
            for (const char* t : tags) {
              GameObject& row = a.create(std::string("fila ") + t, &board);
              row.setTag(t);
              for (int i = 0; i < 4; ++i) a.create("celda", &row).addLabel("");
            }
          });
        }) {
    // The scene must be started before the lookup, because the controller is created only when the
    // scene is built.
    d.start("tablero");
    board = d.app().findComponent<Mresultado>("controlador");
  }
  // Reads right answers, wrong answers and seconds from cells 1 to 3; cell 0 is left out.
  std::vector<std::string> row(const char* tag) {
    GameObject* r = d.app().findWithTag(tag);
    return {r->child(1)->label()->text, r->child(2)->label()->text, r->child(3)->label()->text};
  }
  using Row = std::vector<std::string>;
  Driver d;
  Mresultado* board = nullptr;
};

// A record is text in the order right, wrong, seconds, syllables, so an untouched row for four
// syllables reads "0-0-0-4".
TEST_F(Board, StartsAtZeroOnEveryRow) {
  EXPECT_EQ(board->Resultado.at(1), "0-0-0-1");
  EXPECT_EQ(board->Resultado.at(4), "0-0-0-4");
  board->muestraResultado();
  for (const char* t : {"Mono", "Bisi", "Tris", "Poli"}) EXPECT_EQ(row(t), (Row{"0", "0", "0 Seg"})) << t;
}

// The record keeps the exact 1.5 s, and only the displayed figure is rounded, to 2.
TEST_F(Board, RightAnswerOnATwoSyllableWord) {
  board->carga(2, 1, 0, 1.5f);
  EXPECT_EQ(board->Resultado.at(2), "1-0-1.5-2");
  board->muestraResultado();
  EXPECT_EQ(row("Bisi"), (Row{"1", "0", "2 Seg"}));
  EXPECT_EQ(row("Mono"), (Row{"0", "0", "0 Seg"}));
}

// The three calls add up to 1 right, 2 wrong and 2.5 + 2.5 + 3.0 = 8 seconds.
TEST_F(Board, CallsAccumulateUnderOneKeyUntilReset) {
  board->carga(3, 0, 1, 2.5f);
  board->carga(3, 0, 1, 2.5f);
  board->carga(3, 1, 0, 3.0f);
  board->muestraResultado();
  EXPECT_EQ(row("Tris"), (Row{"1", "2", "8 Seg"}));
  board->muestraResultado();
  EXPECT_EQ(row("Tris"), (Row{"1", "2", "8 Seg"})) << "showing changes nothing";
  board->inicializa();
  board->muestraResultado();
  EXPECT_EQ(row("Tris"), (Row{"0", "0", "0 Seg"}));
}

// Exact halves go to the even neighbour, so 1.5 and 2.5 both show 2, while 2.51 is past the half
// and shows 3. Each case starts with a reset because carga adds to what is there.
TEST_F(Board, SecondsRoundHalfToEven) {
  const std::pair<float, const char*> cases[] = {{0.4f, "0 Seg"}, {0.5f, "0 Seg"}, {1.5f, "2 Seg"},
                                                 {2.5f, "2 Seg"}, {3.5f, "4 Seg"}, {2.51f, "3 Seg"}};
  for (const auto& [secs, shown] : cases) {
    board->inicializa();
    board->carga(4, 0, 0, secs);
    board->muestraResultado();
    EXPECT_EQ(row("Poli")[2], shown) << secs;
  }
}

// The same float additions are made beside the board and compared exactly, so any digit lost in
// the text record would show after 200 calls.
TEST_F(Board, ManySmallTimesReadBackExactly) {
  float sum = 0;
  for (int i = 0; i < 200; ++i) {
    board->carga(1, 1, 0, 0.0166667f);
    sum += 0.0166667f;
  }
  EXPECT_EQ(board->cifras(1).segundos, sum) << "the record's number format must round-trip";
  // An exponent such as "1e-05" would bring in a dash, which is the record's own separator.
  EXPECT_EQ(board->Resultado.at(1).find('e'), std::string::npos);
}

// The keys 5 and 0 lie just outside the valid range of 1 to 4, one on each side.
TEST_F(Board, UnknownKeyIsLoggedAndChangesNothing) {
  auto before = board->Resultado;
  board->carga(5, 1, 1, 1.0f);
  board->carga(0, 1, 1, 1.0f);
  EXPECT_EQ(board->Resultado, before);
  EXPECT_EQ(d.log().lines().back().level, LogLevel::Error);
}

}  // namespace
