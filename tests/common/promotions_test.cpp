// The publisher's promotions are content: read from a file, in its order, whatever editor saved it.
#include "hosts/common/promotions.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace silabeo {
namespace {

TEST(Promotions, EachGoodLineIsAPromotionAndEachBadOneIsNamed) {
  Log log;
  auto got = Promotions::parse(
      "\xEF\xBB\xBF"
      "loro\tAbecedario con Loro\r\n"
      "\n"
      "sin texto\r\n"
      "../fuera\tNo es un nombre de archivo\n"
      "dado\t\n"
      "lapiz\tColorear\tde más\n"
      "dado\tNúmeros",
      "promos.tsv", log);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].picture, "loro");
  EXPECT_EQ(got[0].text, "Abecedario con Loro");
  EXPECT_EQ(got[1].picture, "dado");
  EXPECT_EQ(got[1].text, "Números");
  ASSERT_EQ(log.lines().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NE(log.lines()[i].text.find("promos.tsv line " + std::to_string(i + 3)), std::string::npos)
        << log.lines()[i].text;
}

TEST(Promotions, TheShippedFileHoldsThePublishersFourAppsAndAMissingOneIsNone) {
  Log log;
  auto shipped = Promotions::read(std::filesystem::path(SILABEO_SHIPPED_ASSETS) / "promotions.tsv", log);
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(shipped.size(), 4u);
  EXPECT_EQ(shipped[0].picture, "loro");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SILABEO_SHIPPED_ASSETS) / "pictures" /
                                               (shipped[0].picture + ".svg")));

  // The log was still empty above, so the single line counted below comes from the missing file.
  testing::ScratchFolder t;
  EXPECT_TRUE(Promotions::read(t / "no_existe.tsv", log).empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace silabeo
