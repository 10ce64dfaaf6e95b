// Everything the game may ask for: the pictures and clips its scenes and templates name when
// built, and those of every word of the word bank a draw may bring. `silabeo --list-assets`
// prints it for tools/check-assets, so that no tool keeps a list of its own.
#pragma once

#include <ostream>

#include "hosts/headless/asset_census.h"

namespace silabeo {

AssetCensus neededAssets();

// "picture NAME" and "clip NAME" lines, sorted, each once.
void printNeededAssets(std::ostream& out);

}  // namespace silabeo
