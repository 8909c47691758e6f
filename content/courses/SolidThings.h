// Everyday things in the shapes of solids, and scenes in which one solid is to be picked.
#pragma once

#include "courses/Exhibits.h"
#include "kit/figures/Solids.h"

namespace kit::courses {

enum class Solid { Cube, Cuboid, Sphere, Cylinder, Cone, Pyramid };

/// A bare solid about 200 across. The middle of its front, where a face or a window can go, is the
/// origin.
Art bareSolid(Solid solid, Color color);
/// One kind of thing as several solids, standing on the ground.
Scene pickSolid(Solid wanted, const std::vector<Solid>& solids,
                const std::function<Art(Solid)>& draw, Rect area = playArea);

struct SolidThing {
  Solid solid;
  Art art;
};
/// Three things on cards.
Scene pickSolid(Solid wanted, const std::vector<SolidThing>& things);

namespace things {

SolidThing die();
SolidThing puzzleCube();
SolidThing giftBox();
SolidThing toyBlock();
SolidThing tissueBox();
SolidThing cubeClock();
SolidThing storageBox();
SolidThing planter();

SolidThing brick();
SolidThing milkCarton();
SolidThing book();
SolidThing fridge();
SolidThing microwave();
SolidThing suitcase();

SolidThing can();
SolidThing drum();
SolidThing mug();
SolidThing candle();

SolidThing partyHat();
SolidThing trafficCone();

/// From the flat picture of a ball.
SolidThing ball(const std::string& pictureName);
SolidThing watermelon();
SolidThing globeLamp();

}  // namespace things

}  // namespace kit::courses
