// Game 4's syllable card: the same card as game 3's, with a return switch of its own.
#pragma once

#include "games/kit/PiezaSilaba.h"

namespace silabeo {

class arrastrar1 : public PiezaSilaba<arrastrar1> {};

}  // namespace silabeo
