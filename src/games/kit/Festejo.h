// The end of a game is celebrated: when the results board appears it says the closing
// line, plays the applause and bursts confetti from its child "festejo".
#pragma once

#include "engine/app.h"

namespace silabeo {

class Festejo : public ComponentOf<Festejo> {
 public:
  AudioClip fanfarria;
  AudioClip aplauso;

  void onEnable() override;
};

}  // namespace silabeo
