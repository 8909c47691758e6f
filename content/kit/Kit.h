// All of the kit, for a recipe. docs/content.md shows how it is used.
#pragma once

#include "kit/Backdrops.h"
#include "kit/Mascot.h"
#include "kit/Site.h"
#include "kit/Theme.h"
#include "kit/Widgets.h"
#include "kit/sound/Synth.h"
#include "kit/sound/Voice.h"
#include "platform/base/Random.h"
