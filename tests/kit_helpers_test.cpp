// The shared game mechanisms: draw without repeats, clone clean-up, tag-wide switches, accents.
#include <gtest/gtest.h>

#include <map>

#include "hosts/headless/driver.h"
#include "games/kit/Kit.h"

using namespace silabeo;

namespace {

// An empty list is answered with -1 before the generator is touched. The draw count pins that, so
// a call on an empty list cannot shift the numbers that later calls receive.
TEST(NumAleatorio, EmptyListGivesMinusOneWithoutDrawing) {
  Random r;
  std::vector<int> list;
  EXPECT_EQ(Kit::numAleatorio(r, list), -1);
  EXPECT_EQ(r.draws(), 0u);
}

// The walk takes the entry at hand when the draw is at most 1 divided by the entries still in
// question. With three entries the last has 1/3, the middle 2/3 * 1/2 = 1/3 and the first the
// remaining 1/3, so the chances come out equal.
TEST(NumAleatorio, WalksFromTheLastEntryAndRemovesThePick) {
  struct Case {
    std::vector<int> list;
    std::vector<float> draws;
    int expected;
    // The entries that remain, in their old order: a pick from the middle must close the gap
    // without reshuffling.
    std::vector<int> left;
  };
  const Case cases[] = {
      {{7}, {0.99f}, 7, {}},                            // one entry: one number, list emptied
      {{10, 20, 30}, {0.3f}, 30, {10, 20}},             // 0.3 <= 1/3: the last entry
      {{10, 20, 30}, {0.9f, 0.4f}, 20, {10, 30}},       // 0.9 > 1/3, then 0.4 <= 1/2
      {{10, 20, 30}, {1.0f, 1.0f, 1.0f}, 10, {20, 30}}  // all ones: the walk reaches the first
  };
  for (const Case& c : cases) {
    Random r;
    for (float u : c.draws) r.script(u);
    // The helper removes its pick from the list it is given, so it works on a copy and the const
    // case stays whole.
    auto list = c.list;
    EXPECT_EQ(Kit::numAleatorio(r, list), c.expected);
    EXPECT_EQ(list, c.left);
    EXPECT_EQ(r.draws(), c.draws.size()) << "each step draws one fresh number";
  }
}

// 70000 draws over 7 entries should give 10000 each, and the tolerance is 5 percent, or 500. The
// list is rebuilt for each trial because a call takes one entry out of it.
TEST(NumAleatorio, EveryEntryComesOutAboutEquallyOften) {
  Random r(12345);
  const int n = 7, trials = 70000;
  std::map<int, int> seen;
  for (int t = 0; t < trials; ++t) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
    ++seen[Kit::numAleatorio(r, list)];
  }
  for (int v = 0; v < n; ++v) EXPECT_NEAR(seen[v], trials / n, trials / n * 0.05) << "entry " << v;
}

// The 28 picks are sorted and must read 0 to 27, which rules out both a repeat and a miss. The
// next call finds the pool empty and gives -1, a value no entry has.
TEST(NumAleatorio, DrainingAPoolGivesEachEntryOnce) {
  Random r(3);
  std::vector<int> pool;
  for (int i = 0; i < 28; ++i) pool.push_back(i);
  std::vector<int> drawn;
  for (int i = 0; i < 28; ++i) drawn.push_back(Kit::numAleatorio(r, pool));
  std::sort(drawn.begin(), drawn.end());
  for (int i = 0; i < 28; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(Kit::numAleatorio(r, pool), -1);
}

// A scene with a few objects of each kind the helpers sort by tag and name.
struct KitTable {
  KitTable()
      : d([](App& app) {
          app.registerScene("prueba", [](App& a) {
            auto add = [&](const char* name, const char* tag, bool collider) {
              GameObject& o = a.create(name);
              o.setTag(tag);
              if (collider) o.addCollider();
            };
            // The names and tags are crossed on purpose: "Pez" has the tag without the suffix,
            // "Sol(Clone)" the suffix without the tag, and the no_ and ok_ names carry prefixes
            // that the variants treat differently.
            add("Pez(Clone)", "Clone", false);
            add("Pez", "Clone", false);
            add("Sol(Clone)", "Otra", false);
            add("no_2", "Clone", false);
            add("ok_1_Sol(Clone)", "Clone", false);
            add("op1", "Numeros", true);
            add("op2", "Numeros", true);
            add("fondo", "resto", false);
          });
        }) {
    d.start("prueba");
  }
  bool exists(const char* name) { return d.find(name) != nullptr; }
  Driver d;
};

class KitScene : public ::testing::Test, protected KitTable {};

TEST_F(KitScene, CleanUpVariantsDestroyTheirOwnShareOfClones) {
  struct Case {
    void (*cleanUp)(App&);
    // Together the two lists name the same five objects in each case, so an object that changes
    // sides is noticed.
    std::vector<std::string> gone, kept;
  };
  const Case cases[] = {
      {Kit::eliminaClone, {"Pez(Clone)", "ok_1_Sol(Clone)"}, {"Pez", "Sol(Clone)", "no_2"}},
      {Kit::eliminaCloneSinNombre, {"Pez(Clone)", "Pez", "no_2", "ok_1_Sol(Clone)"}, {"Sol(Clone)"}},
      {Kit::eliminaCloneResto, {"no_2"}, {"Pez(Clone)", "Pez", "Sol(Clone)", "ok_1_Sol(Clone)"}},
  };
  for (const Case& c : cases) {
    // A clean-up destroys objects, so each variant starts from its own new scene and not from the
    // fixture's.
    KitTable fresh;
    // No frame is advanced before the checks: the clones must be out of reach of find() as soon as
    // the call returns.
    c.cleanUp(fresh.d.app());
    for (const auto& n : c.gone) EXPECT_FALSE(fresh.exists(n.c_str())) << n;
    for (const auto& n : c.kept) EXPECT_TRUE(fresh.exists(n.c_str())) << n;
  }
}

TEST_F(KitScene, OcultaNumerosHidesBothGroupsButLeavesColliders) {
  Kit::ocultaNumeros(d.app(), false);
  for (const char* n : {"op1", "op2", "fondo"}) EXPECT_FALSE(d.get(n).visible()) << n;
  EXPECT_TRUE(d.get("op1").colliderOn());
  EXPECT_FALSE(exists("Pez(Clone)")) << "the clean-up runs too";
  EXPECT_TRUE(exists("op1")) << "hidden objects stay active and findable";

  Kit::ocultaNumeros(d.app(), true);
  for (const char* n : {"op1", "op2", "fondo"}) EXPECT_TRUE(d.get(n).visible()) << n;
}

TEST_F(KitScene, CardVariantSwitchesVisibilityAndCollidersOfNumerosOnly) {
  Kit::ocultaNumerosYColliders(d.app(), false);
  EXPECT_FALSE(d.get("op1").visible());
  EXPECT_FALSE(d.get("op1").colliderOn());
  EXPECT_TRUE(d.get("fondo").visible()) << "no pass over \"resto\"";
  // Colliders can come back on their own, which leaves the cards hidden yet touchable.
  Kit::habilitaColliderNumeros(d.app(), true);
  EXPECT_TRUE(d.get("op2").colliderOn());
  EXPECT_FALSE(d.get("op2").visible());
}

TEST_F(KitScene, HabilitaDesColliderActsOnOneObject) {
  Kit::habilitaDesCollider(d.get("op1"), false);
  EXPECT_FALSE(d.get("op1").colliderOn());
  // Switching the collider off hides the object as well, while op2, which has the same tag, keeps
  // its collider.
  EXPECT_FALSE(d.get("op1").visible());
  EXPECT_TRUE(d.get("op2").colliderOn());
}

TEST(SacarAcentos, StripsPrecomposedAccentsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Xilófono", "Xilofono"}, {"Pingüino", "Pinguino"}, {"Ñandú", "Nandu"},
      {"Ça", "Ca"},             {"ÁÉÍÓÚ àèìòù ÄËÏÖÜ", "AEIOU aeiou AEIOU"},
      {"Â", "Â"},               {"", ""},
      {"e\xCC\x81", "e\xCC\x81"},  // e followed by a combining acute mark stays as it is
  };
  // The circumflex row shows that a letter outside the helper's mapping passes through unchanged,
  // while ñ and ç lose their marks just as the vowels do.
  for (const auto& [in, out] : cases) EXPECT_EQ(Kit::sacarAcentos(in), out) << in;
}

}  // namespace
