// Game 3's syllable card.
#pragma once

#include "games/kit/PiezaSilaba.h"

namespace silabeo {

class arrastrar : public PiezaSilaba<arrastrar> {};

}  // namespace silabeo
