// The recorded numbers and words from which the drills join what they say. A word is the name of
// its sound file: "7", "30", "jia".
#pragma once

#include "app/core/Math_core/Loader.h"
#include "platform/base/Text.h"

namespace app::module_Math::operationModule {

using Words = std::vector<std::string>;

/// The numbers from `first` to `last` that have a clip of their own: digits and whole tens.
Words numberWords(int first, int last);
/// A number below 90 as it is spoken: 35 is "30" and "5".
Words cuttingNumSound(int number);
Words joined(std::initializer_list<Words> parts);

void queueWords(core::Math_core::Loader& loader, const Words& words);
/// A word that has failed to load is null, which plays as silence.
std::vector<Ptr<Sound>> soundsOf(core::Math_core::Loader& loader, const Words& words);

}  // namespace app::module_Math::operationModule
