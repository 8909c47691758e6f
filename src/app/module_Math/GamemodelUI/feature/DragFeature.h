// Dragging objects into a box. It adds pointer handling to clips that a screen already shows, and
// tells whether the box holds exactly the objects that belong there.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/DisplayObject.h"

namespace app::module_Math::GamemodelUI::feature {

class DragFeature final : public Owner {
 public:
  struct Object {
    Ptr<DisplayObject> clip;
    bool belongsInBox = false;
  };

  /// Every object goes to its home: where the first interaction found it. `bounds` is in stage
  /// coordinates; a drag that crosses it ends there.
  DragFeature(std::vector<Object> objects, DisplayObject& box, std::optional<Rect> bounds = {});
  ~DragFeature() override { cleared(); }

  void setBounds(Rect bounds) { _bounds = bounds; }
  bool getResult() const;
  /// Stops listening. The objects stay as they are, and the result can still be asked for.
  void cleared();

 private:
  void onPress(PointerEvent& event);
  void onDrag();
  void onRelease();
  void letGo();

  std::vector<Object> _objects;
  Ptr<DisplayObject> _box;
  /// The objects that lie in the box.
  std::vector<Ptr<DisplayObject>> _ary;
  Ptr<DisplayObject> _currentObj;
  std::optional<Rect> _bounds;
  /// Where the current object was after its last move within the bounds.
  Point _lastPosition;
  Scope _gesture{*this};
};

}  // namespace app::module_Math::GamemodelUI::feature
