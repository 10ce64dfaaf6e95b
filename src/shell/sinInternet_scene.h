// Builds "sinInternet", a calm screen saying there is no connection.
// It says so aloud and in a picture, with a loudspeaker to hear it again and a home button.
#pragma once

#include "engine/app.h"

namespace silabeo {

void buildSinInternetScene(App& app);

}  // namespace silabeo
