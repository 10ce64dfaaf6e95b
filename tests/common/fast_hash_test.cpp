// The checksum of kept files is XXH64: the published values, and a change anywhere is seen.
#include "hosts/common/fast_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace silabeo {
namespace {

TEST(FastHash, GivesThePublishedValuesAndSeesEveryFlippedBit) {
  struct Case {
    std::string bytes;
    std::uint64_t seed, hash;
  };
  const Case cases[] = {
      {"", 0, 0xEF46DB3751D8E999ull},
      {"a", 0, 0xD24EC4F1A98C6E5Bull},
      {"abc", 0, 0x44BC2CF5AD770999ull},
      {"Nobody inspects the spammish repetition", 0, 0xFBCEA83C8A378BF1ull},
  };
  for (const Case& c : cases) EXPECT_EQ(FastHash::of(c.bytes, c.seed), c.hash) << c.bytes;

  // Every length through the four-lane loop and its tails, every bit of it.
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>(i * 37);
  for (std::size_t size : {31u, 32u, 33u, 39u, 40u, 100u}) {
    std::string s = text.substr(0, size);
    std::uint64_t h = FastHash::of(s);
    for (std::size_t bit = 0; bit < size * 8; ++bit) {
      std::string t = s;
      t[bit / 8] = static_cast<char>(t[bit / 8] ^ (1 << (bit % 8)));
      ASSERT_NE(FastHash::of(t), h) << size << " bytes, bit " << bit;
    }
  }
}

}  // namespace
}  // namespace silabeo
