// Runs the app's frames on the desktop, in real time or in fixed virtual steps.
// Each frame: SDL's events, then the host's clock and the completions due, then the engine.
// Between frames it sleeps until the engine or the mixer has something due, or an event comes.
#pragma once

namespace silabeo {

class App;
class SdlHost;

class DesktopLoop {
 public:
  // A longer frame (a stall, a debugger) is taken as this long, so nothing leaps ahead.
  static constexpr float kLongestFrame = 0.1f;
  static constexpr float kVirtualFrame = 1.0f / 60.0f;
  // The longest the loop sleeps while nothing is due, in seconds.
  static constexpr float kLongestSleep = 1.0f;

  DesktopLoop(SdlHost& host, App& app) : host_(host), app_(app) {}

  void step(float dt);
  // Until the game or the window asks to quit, with frame times from the performance counter:
  // frames at the display's pace while something moves, none while the screen stands still.
  void run();
  // `seconds` of virtual time in fixed steps: the same frames on every run. False if quit.
  bool runFor(float seconds);
  // Draws `frames` frames as fast as they go, each one presented without waiting for the
  // display, and prints the first frame's time apart from the median, 99th percentile and
  // worst of the rest: the work of a frame with nothing skipped.
  void measure(int frames);

 private:
  SdlHost& host_;
  App& app_;
};

}  // namespace silabeo
