// Game 3's syllable card.
#pragma once

#include "script/PiezaSilaba.h"

namespace silabeo {

class arrastrar : public PiezaSilaba<arrastrar> {};

}  // namespace silabeo
