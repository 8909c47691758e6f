// Joining the items of a left column to those of a right one with lines, by a click on one of each.
// An item's frame 1 is its normal look, frame 2 its selected one.
#pragma once

#include "facts/Namespaces.h"
#include "platform/display/Shape.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::GamemodelUI::feature {

class ConnectFeature final : public Owner {
 public:
  /// `left` and `right` belong together; `revoke` takes back the line of `left`.
  struct Row {
    Ptr<DisplayObject> revoke;
    Ptr<Clip> left;
    Ptr<Clip> right;
  };
  struct LineStyle {
    double thickness;
    Color color;
  };
  struct RowResult {
    Ptr<Clip> left;
    bool isRight;
  };
  using Lines = std::vector<Ptr<Shape>>;

  /// Lines are drawn in `parent` and entered in `lineArr`, which several interactions may share. It
  /// must stay until `cleared`.
  ConnectFeature(std::vector<Row> objects, Container& parent, LineStyle lineStyle, Lines& lineArr);

  std::vector<RowResult> getResult() const;
  /// Stops listening. The lines stay, and the result can still be asked for.
  void cleared();

 private:
  /// A click on `item`, of the column whose selection is `selected`.
  void choose(Clip& item, Clip*& selected);
  void join(Clip& left, Clip& right);
  void revoke(Clip& left);

  std::vector<Row> _objects;
  /// The selected left and right item.
  Clip* _currentConnect1 = nullptr;
  Clip* _currentConnect2 = nullptr;
  Ptr<Container> _parent;
  LineStyle _lineStyle;
  Lines* _lineArr;
};

}  // namespace app::module_Math::GamemodelUI::feature
