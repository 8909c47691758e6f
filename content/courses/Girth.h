// Things that differ only in how stout or how thick they are, for comparing and ordering.
#pragma once

#include "courses/Scene.h"

namespace kit::courses {

// Upright, around the origin.
Art candle(Size size);
Art treeTrunk(Size size);
Art pencil(Size size);
Art pillar(Size size);

// Lying flat, around the origin.
Art thickBook(Size size);
Art layerCake(Size size);
Art burger(Size size);
Art cheeseSlab(Size size);

using Stuff = Art (*)(Size);

}  // namespace kit::courses
