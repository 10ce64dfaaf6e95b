/*
 * Merges the picture and clips of each word-bank entry into a census of the scenes, then prints
 * the merged sets, pictures first.
 */
#include "app/needed_assets.h"

#include "games/kit/BancoPalabras.h"
#include "app/boot.h"

namespace silabeo {

AssetCensus neededAssets() {
  AssetCensus needed = takeAssetCensus(registerGame);
  for (const PalabraBanco& p : BancoPalabras::delJuego().palabras()) {
    needed.pictures.insert(p.dibujo);
    needed.clips.insert(p.voz);
    if (!p.palmas.empty()) needed.clips.insert(p.palmas);
  }
  // Picture and voice names go in unchecked above, so an empty one is dropped here.
  needed.pictures.erase("");
  needed.clips.erase("");
  return needed;
}

void printNeededAssets(std::ostream& out) {
  AssetCensus needed = neededAssets();
  for (const auto& p : needed.pictures) out << "picture " << p << "\n";
  for (const auto& c : needed.clips) out << "clip " << c << "\n";
}

}  // namespace silabeo
