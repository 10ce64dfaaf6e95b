// Opens the real shell screens for the shell tests, with still stand-ins for the games.
// The menu is opened once its tiles have risen into place, and a restart of the app keeps
// what the tablet has stored.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fingers.h"
#include "hosts/headless/driver.h"
#include "shell/scenes.h"
#include "shell/LoadingScreen.h"

namespace silabeo::shelltest {

inline constexpr float kSettle = 2.0f;  // the menu's tiles have risen by then

// A gate switched off, as the publisher's settings file would say it.
inline SettingsData gateOff() { return {{"gate.off", 1}}; }

class Shell : public FingerTest {
 protected:
  // A new run; `stored` is what the tablet holds from earlier runs.
  void open(SettingsData stored = {}, int fps = 60, ScreenSize screen = {1280, 720}) {
    Driver::Options o;
    o.fps = fps;
    o.screen = screen;
    d = std::make_unique<Driver>(
        [](App& app) {
          registerScenes(app);
          // The games are other screens: still stand-ins are enough to see where a tap went.
          for (const char* g : {"juego1", "juego2", "juego3", "juego4"})
            app.registerScene(g, [](App& a) { a.create("Main Camera").addCamera(); });
        },
        o);
    for (const auto& [key, value] : stored) {
      if (const int* i = std::get_if<int>(&value))
        d->app().settings().setInt(key, *i);
      else
        d->app().settings().setString(key, std::get<std::string>(value));
    }
    d->start("menu");
    d->advance(kSettle);
  }
  // The app is closed and opened again on the same stored settings.
  void restart() {
    SettingsData kept = d->host.storedSettings;
    d.reset();
    open(kept);
  }
  // Back to the menu as the child would: the home button, then the tiles rise again.
  void reloadMenu() {
    ASSERT_EQ(d->tap("Menu"), "Menu");
    d->advance(kSettle);
    ASSERT_EQ(d->app().sceneName(), "menu");
  }
  // Back to the menu as a game does, whatever covers the screen.
  void returnToMenu() {
    d->app().loadScene("menu");
    d->advance(kSettle);
  }

  Settings& settings() { return d->app().settings(); }
  const std::vector<std::string>& urls() { return d->host.urls; }
  // Log lines with this exact text.
  int logged(const std::string& text) { return d->log().count(text); }
  // Log lines that contain this piece, with their level.
  std::vector<LogLine> linesWith(const std::string& piece) {
    std::vector<LogLine> out;
    for (const LogLine& l : d->log().lines())
      if (l.text.find(piece) != std::string::npos) out.push_back(l);
    return out;
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const LogLine& l : d->log().lines())
      if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
  }

  // Every live object that carries a loading overlay, active or not.
  std::vector<GameObject*> overlays() {
    std::vector<GameObject*> out;
    for (GameObject* o : d->app().objects())
      if (o->getComponent<LoadingScreen>() != nullptr) out.push_back(o);
    return out;
  }
  GameObject& overlay() {
    auto all = overlays();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }

};

}  // namespace silabeo::shelltest
