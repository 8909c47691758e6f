/*
 * Turns the paper's second drawing into an answer key and shows it on a scrolling sheet. `fillIn`
 * reads the exam's document against that drawing and then completes blanks, links, choices and
 * boxes in turn. The drawing is handed in by the exam and used again for the next popup, so the
 * filled state is noted on the drawing itself.
 */
#include "app/module_Math/examModule/AnswerShow_ui.h"

#include "app/com/utils/utils_math/Scorl.h"
#include "facts/module_Math/examModule/ExamFacts.h"
#include "platform/display/Shape.h"

namespace app::module_Math::examModule {
namespace {

/// Kept on the key, which outlives the popup.
struct Filling {
  bool isDone = false;
};

// Lays the clips out from left to right and starts a new row when the next would pass the box's
// width. In a box 100 wide, three clips of 40 by 20 land at (0, 0), (40, 0) and (0, 20), as 80 +
// 40 is over 100.
void pack(const Paper::Box& group) {
  const double width = group.box->width();
  Rect previous;
  for (const auto& [clip, belongsInBox] : group.objects) {
    if (belongsInBox) {
      const bool fits = previous.right() + clip->width() <= width;
      clip->setPosition(fits ? Point{previous.right(), previous.y} : Point{0, previous.bottom()});
      group.box->addChild(clip);
      previous = {clip->position(), clip->size()};
    }
  }
}

}  // namespace

void AnswerShow_ui::AbstractIndeControl() {
  ClosingPopup::AbstractIndeControl();
  // Without this mark, a second opening would add the link lines again on top of the first ones.
  if (!std::exchange(_key->attached<Filling>().isDone, true)) {
    fillIn();
  }
  _key->setScale(paperScale);
  _key->setChildrenTouchable(false);
  _ui->add<Scorl>().setScorl(keyView.origin(), _key, {keyView.width, keyView.height});
}

void AnswerShow_ui::fillIn() {
  const Paper paper = Paper::read(_document, *_key);
  paper.clearMarks();
  for (const Paper::Blank& blank : paper.blanks) {
    blank.field->setText(blank.answer);
  }
  for (const Paper::Links& group : paper.links) {
    for (const auto& row : group.rows) {
      row.left->stopAt(1);
      row.right->stopAt(1);
      const Rect left = row.left->bounds();
      const Rect right = row.right->bounds();
      _key->add<Shape>().stroke(
          Path::line({left.right(), left.centre().y}, {right.x, right.centre().y}),
          {_lineStyle.color, _lineStyle.thickness});
    }
  }
  for (const Paper::Choice& choice : paper.choices) {
    for (const auto& option : choice.options) {
      option->stopAt(1);
    }
    // Has to follow the loop, which puts every option back to frame 1.
    choice.options[choice.destIndex]->stopAt(2);
  }
  std::ranges::for_each(paper.boxes, pack);
}

}  // namespace app::module_Math::examModule
