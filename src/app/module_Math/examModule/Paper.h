// A paper's document, matched with one copy of its drawing.
#pragma once

#include "app/module_Math/GamemodelUI/feature/ConnectFeature.h"
#include "app/module_Math/GamemodelUI/feature/DragFeature.h"
#include "platform/base/Xml.h"
#include "platform/display/TextField.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::examModule {

using GamemodelUI::feature::ConnectFeature;
using GamemodelUI::feature::DragFeature;

/// `points` is always the whole part of one right item's share.
struct Paper {
  struct Blank {
    Ptr<TextField> field;
    Ptr<Clip> mark;
    std::string answer;
    int points;
  };
  struct Links {
    std::vector<ConnectFeature::Row> rows;
    int points;
  };
  struct Choice {
    /// Bears the name of the radio group.
    Ptr<Clip> mark;
    std::vector<Ptr<Clip>> options;
    int destIndex;
    int points;
  };
  struct Box {
    Ptr<Clip> box;
    std::vector<DragFeature::Object> objects;
    int points;
  };

  /// Throws ContentError when the document is no paper or none of its questions can be sat; a
  /// question that cannot be is left out, and said why in `problems`.
  static Paper read(const Xml& document, const Container& drawing);
  void clearMarks() const;

  std::vector<Blank> blanks;
  std::vector<Links> links;
  std::vector<Choice> choices;
  std::vector<Box> boxes;
  std::vector<std::string> problems;
};

}  // namespace app::module_Math::examModule
