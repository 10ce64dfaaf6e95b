// The rate-the-app prompt, from a fresh install: eleven silent openings of the menu, then
// the question until it is answered; yes opens the store page and silences it for good, no
// starts the count again. What it stores survives a restart of the app.
#include <algorithm>

#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

class Rating : public Shell {
 protected:
  bool asking() { return d->find("Calificar") != nullptr; }
  int cantidad() { return settings().getInt("cantidad"); }
  std::string calificar() { return settings().getString("calificar"); }
  // Opens the menu again until the prompt asks, and says how many openings that took.
  int openingsUntilAsked(int limit = 40) {
    for (int n = 1; n <= limit; ++n) {
      returnToMenu();
      if (asking()) return n;
    }
    return -1;
  }
};

TEST_F(Rating, FromAFreshInstallElevenSilentOpeningsThenTheTwelfthAsks) {
  open();
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(cantidad(), n);
    EXPECT_FALSE(asking());
    reloadMenu();
  }
  EXPECT_TRUE(asking());
  EXPECT_EQ(cantidad(), 11) << "the count stops at eleven";
  returnToMenu();
  EXPECT_TRUE(asking()) << "it asks again until answered";
}

TEST_F(Rating, WhatIsStoredDecidesAtEveryOpening) {
  struct Case {
    SettingsData stored;
    bool asks;
    int cantidadAfter;
  };
  const Case cases[] = {
      {{{"cantidad", 11}}, true, 11},
      {{{"cantidad", 11}, {"calificar", ""}}, true, 11},
      {{{"cantidad", 11}, {"calificar", "SI"}}, true, 11},
      {{{"cantidad", 11}, {"calificar", "NO"}}, false, 11},
      {{{"cantidad", 500}}, true, 500},  // never written by the app: behaves like eleven
      {{{"cantidad", 500}, {"calificar", "NO"}}, false, 500},
      {{{"cantidad", 10}}, false, 11},
      {{{"cantidad", 3}, {"calificar", "SI"}}, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cantidadAfter);
    open(c.stored);
    EXPECT_EQ(asking(), c.asks);
    EXPECT_EQ(cantidad(), c.cantidadAfter);
  }
}

TEST_F(Rating, YesOpensTheStorePageAndSilencesThePromptForGoodAcrossRestarts) {
  open({{"cantidad", 11}, {"gate.off", 1}});
  ASSERT_TRUE(asking());
  ASSERT_EQ(d->tap("botonSi"), "botonSi");
  EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=com.Company.Tavimoro"});
  EXPECT_FALSE(asking());
  EXPECT_EQ(calificar(), "NO");
  for (int i = 0; i < 3; ++i) {
    restart();
    EXPECT_EQ(openingsUntilAsked(15), -1);
  }
  EXPECT_EQ(cantidad(), 11);
}

TEST_F(Rating, NoStartsTheCountAgainAndTheCountSurvivesARestart) {
  open({{"cantidad", 11}});
  ASSERT_EQ(d->tap("botonNo"), "botonNo");
  EXPECT_FALSE(asking());
  EXPECT_EQ(calificar(), "SI");
  EXPECT_EQ(cantidad(), 0);
  EXPECT_TRUE(urls().empty());
  for (int i = 0; i < 5; ++i) reloadMenu();
  restart();  // five openings of the menu, and the restart's is the sixth
  EXPECT_EQ(cantidad(), 6);
  EXPECT_EQ(openingsUntilAsked(), 6) << "the twelfth opening after the answer asks";
}

TEST_F(Rating, WithTheGateOnYesWaitsForAGrownUpsHold) {
  open({{"cantidad", 11}});
  for (int i = 0; i < 4; ++i) d->tap("botonSi");
  EXPECT_TRUE(urls().empty());
  EXPECT_TRUE(asking());
  d->press("botonSi");
  d->advance(3.1f);
  d->release();
  EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=com.Company.Tavimoro"});
  EXPECT_FALSE(asking());
  EXPECT_EQ(calificar(), "NO");
}

TEST_F(Rating, WhileItAsksTheMenuBeneathTakesNoTapsAndTheQuestionIsSpoken) {
  open({{"cantidad", 11}});
  EXPECT_EQ(d->tap("cuenta"), "Calificar") << "the veil takes the tap";
  d->advance(0.5f);
  EXPECT_EQ(d->app().sceneName(), "menu");
  EXPECT_FALSE(d->app().isLoading());
  d->tap("preguntaCalificar");
  EXPECT_EQ(d->host.soundCount("calificar"), 1u);
}

TEST_F(Rating, EachOpeningAsksTheAdServiceToStart) {
  open();
  int before = static_cast<int>(std::count(d->host.adService.calls.begin(), d->host.adService.calls.end(), "initialize"));
  reloadMenu();
  int after = static_cast<int>(std::count(d->host.adService.calls.begin(), d->host.adService.calls.end(), "initialize"));
  EXPECT_EQ(after - before, 2) << "the prompt's and the ad manager's";
}

}  // namespace
}  // namespace silabeo::shelltest
