// The own-voice screen says where each clip is heard; its table must match what every
// screen actually asks for. On a mismatch the test prints the table as it should be.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "hosts/common/sqlite_records.h"
#include "hosts/headless/driver.h"
#include "shell/scenes.h"
#include "parents/UsosDeVoz.h"

using namespace silabeo;

namespace {

std::set<std::string> clipsOf(const std::string& scene) {
  Driver d(registerScenes);
  d.host.buildFrames = false;
  Log log;
  d.host.records = std::make_unique<SqliteRecords>(":memory:", log);  // the menu's child picker too
  std::set<std::string> clips;
  if (scene == "*templates") {
    for (const auto& t : d.app().templateNames()) d.app().loadTemplate(t);
  } else {
    d.start(scene);
    d.advance(1);
  }
  for (GameObject* o : d.app().objects())
    if (o->audio() != nullptr && o->audio()->clip.valid()) clips.insert(o->audio()->clip.name);
  clips.insert(d.host.clipsAsked.begin(), d.host.clipsAsked.end());
  return clips;
}

TEST(VoiceUses, TheTableSaysWhereEveryClipIsHeard) {
  // In the menu's order; the templates loaded by name belong to game 4's words.
  const std::pair<const char*, const char*> screens[] = {
      {"menu", "Menú"},       {"juego1", "Cuenta"}, {"juego2", "Intruso"},      {"juego3", "Locas"},
      {"juego4", "Paso a paso"}, {"*templates", "Paso a paso"}, {"salida", "Salida"}, {"sinInternet", "Sin internet"}};
  std::map<std::string, std::vector<std::string>> uses;
  for (const auto& [scene, label] : screens)
    for (const std::string& clip : clipsOf(scene)) {
      auto& list = uses[clip];
      if (list.empty() || list.back() != label) list.push_back(label);
    }
  std::string table;
  int wrong = 0;
  for (const auto& [clip, list] : uses) {
    std::string said;
    for (std::size_t i = 0; i < list.size(); ++i)
      said += (i == 0 ? "" : i + 1 == list.size() ? " y " : ", ") + list[i];
    table += "{\"" + clip + "\", \"" + said + "\"},\n";
    if (UsosDeVoz::de(clip) != said) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "src/parents/usos_de_voz.inc should read:\n" << table;
}

}  // namespace
