// The word records: each word's stored syllables agree with its count, and the games'
// lists hold the words they play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/text.h"
#include "games/kit/Catalogo.h"

namespace silabeo {
namespace {

TEST(Catalogo, EveryRecordAgreesWithItself) {
  std::set<std::string> stems;
  for (const Palabra& p : Catalogo::cuenta()) {
    SCOPED_TRACE(p.escrita);
    EXPECT_EQ(static_cast<int>(Catalogo::partes(p).size()), p.silabas);
    // A one-syllable word is stored with its trailing space, as game 1 spells it.
    EXPECT_EQ(text::endsWith(p.guardada, " "), p.silabas == 1);
    // The syllables spell the written word.
    std::string junta;
    for (const std::string& s : Catalogo::partes(p)) junta += s;
    EXPECT_EQ(text::toLower(junta), text::toLower(p.escrita));
    EXPECT_EQ(text::toLower(Catalogo::plantillaCuenta(p)), p.stem);
    EXPECT_TRUE(stems.insert(p.stem).second) << "twice";
  }
  EXPECT_EQ(Catalogo::cuenta().size(), 28u);
}

TEST(Catalogo, GameThreePlaysEveryWordOfMoreThanOneSyllableOnce) {
  std::set<std::string> locas;
  for (const Palabra* p : Catalogo::locas()) {
    EXPECT_GT(p->silabas, 1) << p->escrita;
    EXPECT_TRUE(locas.insert(p->stem).second) << p->escrita;
  }
  std::size_t largas = 0;
  for (const Palabra& p : Catalogo::cuenta()) largas += p.silabas > 1 ? 1 : 0;
  EXPECT_EQ(locas.size(), largas);
  EXPECT_EQ(std::string(Catalogo::locas().back()->stem), "auto");
}

}  // namespace
}  // namespace silabeo
