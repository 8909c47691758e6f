// Animals drawn whole. Some of the flat emoji set's animals are only a face; where a story's friend
// or a mother among her young is meant, a face alone looks like a mask, so it gets a body.
#pragma once

#include "kit/Kit.h"

namespace kit::lessons {

/// The animal from head to feet, around the origin within a square of `size`, as `picture` is: a
/// body under the face where the picture is only a face, else the picture itself.
Art wholeAnimal(const std::string& name, double size);

}  // namespace kit::lessons
