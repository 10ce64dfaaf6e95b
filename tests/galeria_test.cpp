// The gallery as a child uses it: every word of the bank once, group by group in teaching
// order, pictures large enough to aim at on a 10-inch tablet, pages turned by a sideways
// swipe, and a tap that says the word and then its syllables.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fingers.h"
#include "shell/scenes.h"
#include "games/kit/BancoPalabras.h"
#include "shell/Galeria.h"

namespace silabeo {
namespace {

class Galeria_ : public FingerTest {
 protected:
  void open(ScreenSize screen = {1280, 720}) {
    Driver::Options o;
    o.screen = screen;
    d = std::make_unique<Driver>(registerScenes, o);
    d->start("galeria");
    d->advance(0.1f);
  }
  Galeria& galeria() { return *d->app().findComponent<Galeria>("galeria"); }
  int pagina() {
    int shown = -1;
    for (std::size_t i = 0; i < galeria().paginas.size(); ++i)
      if (galeria().paginas[i]->activeInHierarchy()) {
        EXPECT_EQ(shown, -1) << "two pages on show";
        shown = static_cast<int>(i);
      }
    return shown;
  }
  void swipe(Vec2 from, Vec2 to) {
    down(from);
    glide(from, to);
    up(to);
  }
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (const auto& s : d->host.sounds) out.push_back(s.clip);
    return out;
  }
};

TEST_F(Galeria_, ShowsEveryWordOfTheBankOnceUnderTheGroupOfItsLastFamily) {
  open();
  std::map<std::string, int> cells;
  std::vector<std::string> grupos;
  std::string grupo;
  for (const Ref<GameObject>& page : galeria().paginas)
    for (GameObject* c : page->children()) {
      if (c->name().rfind("grupo ", 0) == 0) {
        grupo = c->name().substr(6);
        grupos.push_back(grupo);
        continue;
      }
      const PalabraBanco* p = nullptr;
      for (const PalabraBanco& b : BancoPalabras::delJuego().palabras())
        if (b.dibujo == c->name()) p = &b;
      ASSERT_NE(p, nullptr) << c->name() << " is no word of the bank";
      ++cells[p->dibujo];
      EXPECT_EQ(p->familias.empty() ? "a e i o u" : p->familias.back(), grupo) << p->escrita;
    }
  for (const PalabraBanco& b : BancoPalabras::delJuego().palabras()) EXPECT_EQ(cells[b.dibujo], 1) << b.escrita;
  // Teaching order: the direct syllables' families come first, the rare letters last.
  ASSERT_GE(grupos.size(), 4u);
  EXPECT_EQ(grupos[0], "m");
  EXPECT_EQ(grupos.back(), "k");
  EXPECT_EQ(std::set<std::string>(grupos.begin(), grupos.end()).size(), grupos.size()) << "a group split";
}

TEST_F(Galeria_, EveryPictureIsTwelveMillimetresOrMoreOnATenInchTablet) {
  struct Tablet {
    const char* what;
    ScreenSize screen;
    float widthMm;  // of the screen, from its diagonal and shape
  };
  const Tablet tablets[] = {
      {"16:10, 10.1 inches", {1280, 800}, 217.6f},
      {"4:3, 10.2 inches", {2160, 1620}, 207.3f},
      {"16:9, 10 inches", {1920, 1080}, 221.4f},
  };
  for (const Tablet& t : tablets) {
    SCOPED_TRACE(t.what);
    open(t.screen);
    float pxPerMm = static_cast<float>(t.screen.width) / t.widthMm;
    for (GameObject* c : galeria().paginas[0]->children()) {
      if (c->sprite() == nullptr) continue;
      Rect r = d->app().layoutRect(*c);
      EXPECT_GE(std::min(r.w, r.h) / pxPerMm, 12.0f) << c->name();
      EXPECT_TRUE(d->reaches(*c)) << c->name();
    }
  }
}

TEST_F(Galeria_, ASidewaysSwipeTurnsThePageAndTheEndsStayPut) {
  open();
  ASSERT_GE(galeria().paginas.size(), 3u);
  EXPECT_EQ(pagina(), 0);
  const Vec2 right{1000, 400}, left{300, 400};
  swipe(left, right);  // back from the first page: nothing before it
  EXPECT_EQ(pagina(), 0);
  swipe(right, left);
  EXPECT_EQ(pagina(), 1);
  EXPECT_EQ(galeria().numero->label()->text, "2 / " + std::to_string(galeria().paginas.size()));
  swipe(right, left);
  EXPECT_EQ(pagina(), 2);
  swipe(left, right);
  EXPECT_EQ(pagina(), 1);
  // Too short, or more up than across: no page turns.
  swipe({700, 400}, {640, 400});
  swipe({700, 600}, {500, 100});
  EXPECT_EQ(pagina(), 1);
  // Two fingers stroking together turn one page: the second one's cell went with its page.
  down(right, 1);
  down({1000, 600}, 2);
  glide(right, left, 1);
  glide({1000, 600}, {300, 600}, 2);
  up(left, 1);
  up({300, 600}, 2);
  EXPECT_EQ(pagina(), 2);
  for (std::size_t i = 0; i < galeria().paginas.size(); ++i) swipe(right, left);
  EXPECT_EQ(pagina(), static_cast<int>(galeria().paginas.size()) - 1);
  EXPECT_TRUE(heard().empty()) << "a swipe over the pictures says nothing";
}

TEST_F(Galeria_, ATapSaysTheWordThenItsSyllablesAndANewerTapWins) {
  open();
  ASSERT_EQ(d->tap("mapa"), "mapa");
  float t0 = d->time();
  AudioClip mapa = d->app().audio().clip("mapa");
  d->advance(mapa.length + 0.1f);
  EXPECT_EQ(heard(), (std::vector<std::string>{"mapa"})) << "the syllables wait for the word";
  d->advance(0.4f);
  ASSERT_EQ(heard().size(), 2u);
  EXPECT_EQ(heard()[1], "mapa_silabas");
  EXPECT_NEAR(d->host.sounds[1].time - t0, mapa.length + 0.3f, 2 * d->frameTime());

  // A second word tapped while the first is said: the first stops and never claps.
  d->host.sounds.clear();
  ASSERT_EQ(d->tap("oso"), "oso");
  d->advance(0.1f);
  ASSERT_EQ(d->tap("sopa"), "sopa");
  d->advance(5);
  EXPECT_EQ(heard(), (std::vector<std::string>{"oso", "sopa", "sopa_silabas"}));
}

}  // namespace
}  // namespace silabeo
