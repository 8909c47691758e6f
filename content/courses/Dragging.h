// Practices in which things are dragged into the box "kuang" and confirmed with "queding".
#pragma once

#include "courses/Exhibits.h"

namespace kit::courses {

struct Draggable {
  Art art;
  bool belongs;
};

/// Whether 豆豆 watches the sorting; he stays away where he could be taken for one of the things.
enum class Onlooker { Mascot, Nobody };

struct DragLayout {
  /// Lies beneath everything.
  Art scenery;
  /// The things wait here, in rows of `perRow`.
  Rect source;
  int perRow;
  Rect box;
  Onlooker onlooker = Onlooker::Mascot;
};

/// One round for each list of things. The things' place and the box count as panels.
PracticeMovie dragIntoBox(Backdrop place, const Prompts& prompts, const DragLayout& layout,
                          const std::vector<std::vector<Draggable>>& rounds);
PracticeMovie dragIntoBox(const Art& backdrop, const Prompts& prompts, const DragLayout& layout,
                          const std::vector<std::vector<Draggable>>& rounds);

/// Points from the things towards the box.
Art dragArrow();
/// The green key that hands in an answer.
Art confirmKey(Size size);

}  // namespace kit::courses
