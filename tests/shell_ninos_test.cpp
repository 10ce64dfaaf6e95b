// The menu's child picker: the corner shows who plays, a tap shows every child's animal, and
// the child's own tap makes them the one whose games are recorded, across restarts too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hosts/common/sqlite_records.h"
#include "hosts/headless/driver.h"
#include "engine/settings_keys.h"
#include "shell/scenes.h"
#include "parents/Historial.h"
#include "parents/Ninos.h"

using namespace silabeo;

namespace {

class Picker : public ::testing::Test {
 protected:
  // A run on the menu whose records hold the first child and `mas` others.
  void open(int mas, SettingsData stored = {}) {
    Driver::Options o;
    o.settings = std::move(stored);
    d = std::make_unique<Driver>(registerScenes, o);
    d->host.buildFrames = true;
    auto r = std::make_unique<SqliteRecords>(":memory:", log);
    const char* dibujos[] = {"conejo", "leon", "koala", "pato", "elefante"};
    for (int i = 0; i < mas; ++i) r->addChild(dibujos[i], "");
    d->host.records = std::move(r);
    d->start("menu");
    d->advance(2);
  }
  std::string corner() {
    GameObject* o = d->app().find("dibujoNino");
    return o && o->sprite() ? o->sprite()->picture : "";
  }
  Log log;
  std::unique_ptr<Driver> d;
};

TEST_F(Picker, TheChildTapsTheirOwnAnimalAndTheirGamesAreRecordedForThem) {
  open(3);
  EXPECT_EQ(corner(), SqliteRecords::kFirstPicture);
  ASSERT_EQ(d->tap("nino"), "nino");
  d->advance(0.5f);
  for (int i = 0; i < 6; ++i) {
    GameObject* card = d->app().find("nino_" + std::to_string(i));
    EXPECT_EQ(card != nullptr, i < 4) << "a card for each child, card " << i;
  }
  EXPECT_EQ(d->tap("cuenta"), std::optional<std::string>("Ninos")) << "the veil keeps taps off the tiles";
  d->advance(0.5f);
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "a tap beside the animals closes the picker";
  ASSERT_EQ(d->app().sceneName(), "menu");
  ASSERT_EQ(d->tap("nino"), "nino");
  ASSERT_EQ(d->tap("nino_2"), "nino_2");
  d->advance(0.5f);
  EXPECT_EQ(corner(), "leon");
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "the picker closes";
  auto elegido = Ninos::actual(d->app());
  ASSERT_TRUE(elegido);
  EXPECT_EQ(elegido->picture, "leon");
  EXPECT_EQ(d->host.storedSettings.count(setting::kNino), 1u) << "kept for the next time";

  Partida p;
  p.fecha = "2026-03-02 10:00:00";
  p.juego = "cuenta";
  ASSERT_TRUE(Historial::anota(d->app(), p, {{0, "cuenta", "palabra", "PEZ", true, 2.0f}}));
  ChildRecords& r = *d->host.childRecords();
  EXPECT_EQ(r.answers(elegido->id).size(), 1u);
  EXPECT_TRUE(r.answers(r.children().front().id).empty()) << "a sibling's records stay their own";
}

TEST_F(Picker, AChildNoLongerThereOrAnOnlyChildLeavesTheFirstChildPlayingWithNoPicker) {
  open(0, {{setting::kNino, 99}});
  EXPECT_EQ(corner(), SqliteRecords::kFirstPicture);
  ASSERT_EQ(d->tap("nino"), "nino");
  d->advance(0.5f);
  EXPECT_EQ(d->app().find("Ninos"), nullptr) << "one child has nobody to choose between";
  EXPECT_EQ(d->tap("cuenta"), "cuenta");
}

TEST(PickerWithoutRecords, AHostThatKeepsNoRecordsShowsNoChild) {
  Driver d(registerScenes);
  d.start("menu");
  d.advance(2);
  EXPECT_EQ(d.app().find("nino"), nullptr);
}

}  // namespace
