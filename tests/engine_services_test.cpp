// A host lends only the services its machine has: the App runs on the null ones for the rest
// (no screen, silence, nothing stored, no microphone, no network, no ads, a clock at 1970).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hosts/headless/headless_host.h"
#include "engine/app.h"

using namespace silabeo;

namespace {

// Checks what an App does when its host lends few services or none. A Host is a set of service
// pointers, and a null service stands in for one left unset. Both tests first bring up a
// one-object scene through the two helpers, which step the App in frames of 1/60 s. One test then
// goes through the null answers; the other lends just the settings and documents of a headless
// host and checks that the rest of that host stays untouched. Network and ad answers arrive during
// a frame, so a frame must run before they are read.
void runFrames(App& app, int n) {
  for (int i = 0; i < n; ++i) app.frame(1.0f / 60);
}

void scene(App& app) {
  app.registerScene("s", [](App& a) { a.create("cosa"); });
  app.loadScene("s");
  // The request alone loads nothing: the first frame carries it out, and the second is an ordinary
  // frame of the new scene.
  runFrames(app, 2);
}

TEST(HostServices, AnAppLentNothingPlaysOnTheNullOnes) {
  App app(Host{});
  scene(app);
  EXPECT_EQ(app.sceneName(), "s") << "a scene loads with no screen to ask";
  EXPECT_NE(app.find("cosa"), nullptr);
  EXPECT_EQ(app.screen().width, 1280);
  EXPECT_EQ(app.screen().height, 720);
  EXPECT_TRUE(app.drawList().items.empty()) << "nobody looks, so no list is built";

  AudioClip hola = app.audio().clip("hola");
  EXPECT_EQ(hola.length, 0.0f);
  app.audio().playClipAtPoint(hola);
  EXPECT_FALSE(app.log().contains("missing sound clip")) << "silence is no missing clip";

  app.settings().setInt("cantidad", 3);
  EXPECT_EQ(app.settings().getInt("cantidad"), 3) << "kept in memory for the run";

  EXPECT_EQ(app.documents().readDocument("historial"), std::nullopt);
  // A write that is not stored reports failure, unlike the settings above, which at least hold for
  // the run.
  EXPECT_FALSE(app.documents().writeDocument("historial", "x"));
  EXPECT_EQ(app.documents().exportFile("historial.csv", "x"), "");
  EXPECT_EQ(app.documents().childRecords(), nullptr);

  EXPECT_TRUE(app.recorder().voiceLines().empty());
  std::string why;
  EXPECT_FALSE(app.recorder().startCapture(22050, why));
  // A refused capture gives its reason through the string passed in, which starts out empty.
  EXPECT_EQ(why, "no microphone");
  EXPECT_FALSE(app.recorder().saveOwnVoice("hola", "RIFF"));
  EXPECT_TRUE(app.recorder().ownVoices().empty());

  EXPECT_EQ(app.wallTime().unixSeconds, 0);

  // Answers come on the loop, as from any host, never inside the call.
  std::optional<HttpResult> answer;
  app.httpGet("https://example.org/", [&](const HttpResult& r) { answer = r; });
  std::optional<std::string> adsStatus;
  app.ads().initialize([&](const std::string& s) { adsStatus = s; });
  std::optional<AdError> adError;
  // Starts at 1 so that the 0 checked below must have come from the callback.
  AdHandle ad = 1;
  app.ads().loadInterstitial("unidad", [&](AdHandle h, const std::optional<AdError>& e) {
    ad = h;
    adError = e;
  });
  EXPECT_FALSE(answer.has_value());
  EXPECT_FALSE(adsStatus.has_value());
  runFrames(app, 1);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->error, "no network");
  EXPECT_TRUE(adsStatus.has_value());
  EXPECT_EQ(ad, 0u);
  EXPECT_TRUE(adError.has_value());

  app.openUrl("https://example.org/");
  // Neither call may upset the App: another frame runs and the scene is still there.
  app.quit();
  runFrames(app, 1);
  EXPECT_EQ(app.sceneName(), "s");
}

TEST(HostServices, OnlyTheServicesLentAreUsedTheRestAreTheNullOnes) {
  HeadlessHost host;
  host.storedSettings["cantidad"] = 11;
  host.micPresent = true;  // there, but not lent
  // The host does have a recorded voice, so an empty list further down shows it was not asked.
  host.voices = {{"hola", "¡Hola!"}};
  Host lent;
  lent.settings = &host;
  lent.documents = &host;
  App app(lent);
  scene(app);

  EXPECT_EQ(app.settings().getInt("cantidad"), 11) << "read from the store lent";
  app.settings().setInt("cantidad", 12);
  EXPECT_EQ(std::get<int>(host.storedSettings["cantidad"]), 12) << "written to the store lent";
  EXPECT_TRUE(app.documents().writeDocument("historial", "una partida\n"));
  EXPECT_EQ(host.documents["historial"], "una partida\n");

  std::string why;
  EXPECT_FALSE(app.recorder().startCapture(22050, why)) << "the microphone was not lent";
  EXPECT_TRUE(app.recorder().voiceLines().empty());
  app.audio().playClipAtPoint(app.audio().clip("hola"));
  EXPECT_TRUE(host.sounds.empty()) << "the speakers were not lent";
  EXPECT_EQ(host.presents, 0) << "the screen was not lent";
  EXPECT_TRUE(host.loadedScenes.empty());
}

}  // namespace
