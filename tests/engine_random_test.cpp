// The run's random generator: half-open ranges, both ends of value01, scripted draws.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "engine/app.h"
#include "engine/random.h"

using namespace silabeo;

namespace {

TEST(Random, AScriptedNumberMapsOntoTheHalfOpenRange) {
  struct Case {
    int lo, hi;
    float u;
    int want;
  };
  const Case cases[] = {
      {0, 10, 0.0f, 0},    {0, 10, 0.5f, 5},  {0, 10, 0.999f, 9}, {0, 10, 1.0f, 9},
      {0, 10, 0.0999f, 0}, {-3, 2, 0.0f, -3}, {-3, 2, 1.0f, 1},   {5, 6, 0.7f, 5},
      {1, 4, 0.34f, 2},    {0, 3, 2.0f, 2},   {0, 3, -1.0f, 0},   {-2147483647, 2147483647, 1.0f, 2147483646},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << ") u=" << c.u);
    Random r;
    r.script(c.u);
    EXPECT_EQ(r.range(c.lo, c.hi), c.want);
    EXPECT_EQ(r.scriptedLeft(), 0u);
  }
}

TEST(Random, Value01GivesBothEndsAndClampsWhatIsOutside) {
  Random r;
  r.script({0.0f, 1.0f, 0.25f, -0.5f, 1.5f});
  EXPECT_EQ(r.value01(), 0.0f);
  EXPECT_EQ(r.value01(), 1.0f);
  EXPECT_EQ(r.value01(), 0.25f);
  EXPECT_EQ(r.value01(), 0.0f);
  EXPECT_EQ(r.value01(), 1.0f);
}

TEST(Random, ScriptedNumbersAreUsedInOrderByEveryKindOfDraw) {
  Random r(7);
  r.script({0.1f, 0.95f});
  r.script(0.5f);
  EXPECT_EQ(r.value01(), 0.1f);
  EXPECT_EQ(r.range(0, 10), 9);
  EXPECT_EQ(r.scriptedLeft(), 1u);
  EXPECT_EQ(r.value01(), 0.5f);
  EXPECT_EQ(r.draws(), 3u);
  // Once they run out the generator takes over, still within bounds.
  for (int i = 0; i < 100; ++i) {
    int v = r.range(3, 5);
    EXPECT_TRUE(v == 3 || v == 4) << v;
    float u = r.value01();
    EXPECT_TRUE(u >= 0 && u <= 1) << u;
  }
  r.script({0.0f, 0.0f});
  r.clearScript();
  EXPECT_EQ(r.scriptedLeft(), 0u);
}

TEST(Random, UnscriptedRangesAreUniformOverTheHalfOpenRange) {
  for (std::uint32_t seed : {1u, 2u, 12345u}) {
    SCOPED_TRACE(seed);
    Random r(seed);
    std::map<int, int> seen;
    const int n = 60000;
    for (int i = 0; i < n; ++i) ++seen[r.range(-2, 4)];
    ASSERT_EQ(seen.begin()->first, -2);
    ASSERT_EQ(seen.rbegin()->first, 3) << "hi itself never comes out";
    ASSERT_EQ(seen.size(), 6u);
    for (auto [value, times] : seen) EXPECT_NEAR(times, n / 6, n / 6 / 10) << value;

    double sum = 0;
    float lo = 1, hi = 0;
    for (int i = 0; i < n; ++i) {
      float u = r.value01();
      sum += u;
      lo = std::min(lo, u);
      hi = std::max(hi, u);
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
  }
}

// Seeded runs, transcripts and bug reports carry over between hosts only if a seed gives
// the same draws with every standard library (libstdc++ on the desktop, libc++ in the browser).
// These numbers were taken from both; the standard's own distributions give others on each.
TEST(Random, ASeedDrawsTheSameNumbersOnEveryStandardLibrary) {
  std::mt19937 standard;  // the engine itself is pinned by the standard: its 10000th number
  standard.discard(9999);
  ASSERT_EQ(standard(), 4123659995u);

  Random r(1);
  std::vector<int> small;
  for (int i = 0; i < 8; ++i) small.push_back(r.range(0, 10));
  EXPECT_EQ(small, (std::vector<int>{4, 9, 7, 9, 0, 1, 3, 9}));
  float a = r.value01();
  float b = r.value01();
  EXPECT_EQ(a, 0.146755874f);
  EXPECT_EQ(b, 0.236088932f);
  int wide = r.range(-5, 1000000);
  int widest = r.range(-2147483647, 2147483647);
  std::uint32_t raw = r.below(4294967295u);
  EXPECT_EQ(wide, 92334);
  EXPECT_EQ(widest, -444182399);
  EXPECT_EQ(raw, 799981515u);
  EXPECT_EQ(r.below(0), 0u);
  EXPECT_EQ(r.below(1), 0u);
}

TEST(Random, AnEmptyRangeGivesItsLowEnd) {
  Random r;
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, 2), 4);
}

TEST(Random, TheSameSeedGivesTheSameRunAndEachAppHasItsOwn) {
  HeadlessHost h1, h2;
  App a(h1.services(), 99), b(h2.services(), 99);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.random().range(0, 1000), b.random().range(0, 1000));
  a.random().script(0.0f);
  EXPECT_EQ(b.random().scriptedLeft(), 0u) << "a script belongs to one run";
  EXPECT_EQ(a.random().range(0, 1000), 0);
}

}  // namespace
