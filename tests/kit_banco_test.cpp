// The word bank's reader: the shipped bank reads whole, a broken line is named and left out
// while the others are read, and a named set comes in its own order, not the file's.
#include <gtest/gtest.h>

#include <string>

#include "games/kit/BancoPalabras.h"

namespace silabeo {
namespace {

// A valid line of nine tab-separated columns, where "-" stands for an empty one. It also takes
// place 31 of the set pasoapaso, which two of the broken lines below run into.
const std::string kBuena = "ratón\tra-tón\traton\traton\t-\tt n rr\tCV CVC\tpasoapaso:31\t-";

TEST(BancoPalabras, TheShippedBankReadsWithoutAProblem) {
  const BancoPalabras& banco = BancoPalabras::delJuego();
  for (const std::string& e : banco.errores()) ADD_FAILURE() << e;
  ASSERT_NE(banco.busca("ratón"), nullptr);
  const PalabraBanco& raton = *banco.busca("ratón");
  // The hyphens of the second column mark where the syllables divide, so "ra-tón" gives two.
  EXPECT_EQ(raton.silabas, (std::vector<std::string>{"ra", "tón"}));
  EXPECT_EQ(raton.dibujo, "raton");
  EXPECT_EQ(banco.busca("perro")->palmas, "perro_silabas");
}

TEST(BancoPalabras, ABrokenLineIsNamedAndTheOthersAreStillRead) {
  struct Caso {
    const char* que;
    std::string linea;
    // A fragment of the expected message, so the rest of its wording can change freely.
    const char* error;
  };
  const Caso casos[] = {
      {"too few columns", "sol\tsol\tsol", "9 tab-separated columns"},
      {"an empty column", "sol\tsol\tsol\tsol\t\ts l\tCVC\t-\t-", "empty column"},
      {"capitals", "Sol\tsol\tsol\tsol\t-\ts l\tCVC\t-\t-", "lower case"},
      {"syllables that spell another word", "sol\tsal\tsol\tsol\t-\ts l\tCVC\t-\t-", "do not spell"},
      {"a picture name with a path in it", "sol\tsol\t../sol\tsol\t-\ts l\tCVC\t-\t-", "ASCII"},
      {"no shape", "sol\tsol\tsol\tsol\t-\ts l\t-\t-\t-", "no syllable shape"},
      {"a set place without position", "sol\tsol\tsol\tsol\t-\ts l\tCVC\tcuenta\t-", "NAME:POSITION"},
      {"a position of nought", "sol\tsol\tsol\tsol\t-\ts l\tCVC\tcuenta:0\t-", "NAME:POSITION"},
      {"a card that is not the word's", "sol\tsol\tsol\tsol\t-\ts l\tCVC\tcortas:1=Pa\t-", "none of the word's"},
      {"the same word twice", kBuena, "listed twice"},
      {"a set place already taken", "rosa\tro-sa\trosa\trosa\t-\ts rr\tCV\tpasoapaso:31\t-", "is taken"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    BancoPalabras banco = BancoPalabras::lee(kBuena + "\n" + c.linea + "\n");
    // One broken line gives one error even when it breaks two rules: the repeated word also claims
    // a set place that is already taken.
    ASSERT_EQ(banco.errores().size(), 1u);
    EXPECT_NE(banco.errores()[0].find("line 2"), std::string::npos) << banco.errores()[0];
    EXPECT_NE(banco.errores()[0].find(c.error), std::string::npos) << banco.errores()[0];
    ASSERT_EQ(banco.palabras().size(), 1u);
    EXPECT_EQ(banco.palabras()[0].escrita, "ratón");
  }
}

TEST(BancoPalabras, ASetComesInItsOwnOrderWithItsCards) {
  // The lines stand in the reverse of their set order, one ends in a carriage return and one is
  // blank. None of this may count as an error.
  BancoPalabras banco = BancoPalabras::lee(
      "sol\tsol\tsol\tsol\t-\ts l\tCVC\tcuenta:2 cortas:3=Sol\t-\r\n"
      "\n"
      "pan\tpan\tpan\tpan\tpan_silabas\tp n\tCVC\tcuenta:1\t-\n"
      "león\tle-ón\tleon\tleon\t-\tl n\tCV VC\tcortas:2=On cortas:1=Le\tun caso\n");
  ASSERT_TRUE(banco.errores().empty()) << banco.errores()[0];
  std::vector<BancoPalabras::Entrada> cuenta = banco.conjunto("cuenta");
  ASSERT_EQ(cuenta.size(), 2u);
  EXPECT_EQ(cuenta[0].palabra->escrita, "pan");
  EXPECT_EQ(cuenta[1].palabra->escrita, "sol");
  // A word can hold several places in one set: "león" supplies cards 1 and 2, and "sol" supplies
  // card 3, which gives "Le On Sol".
  std::string cartas;
  for (const BancoPalabras::Entrada& e : banco.conjunto("cortas")) cartas += e.lugar->texto + " ";
  EXPECT_EQ(cartas, "Le On Sol ");
  // Asking for a set that no line mentions gives an empty list.
  EXPECT_TRUE(banco.conjunto("locas").empty());
  EXPECT_EQ(banco.busca("león")->excepcion, "un caso");
  EXPECT_EQ(banco.busca("pan")->palmas, "pan_silabas");
  // The "-" in the file is read as an empty string, not kept as a dash.
  EXPECT_TRUE(banco.busca("sol")->palmas.empty());
}

}  // namespace
}  // namespace silabeo
