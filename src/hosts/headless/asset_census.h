// Lists every picture and clip the registered scenes and templates use, by building each
// of them once on the headless host: the start-up check then needs no hand-kept list.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app.h"

namespace silabeo {

struct AssetCensus {
  std::set<std::string> pictures;
  std::set<std::string> clips;
  std::vector<std::string> scenes;  // every scene a run can open
};

AssetCensus takeAssetCensus(const std::function<void(App&)>& registerContent);

}  // namespace silabeo
