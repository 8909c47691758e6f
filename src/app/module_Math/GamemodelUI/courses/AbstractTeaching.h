// The base of every teaching: it plays the paragraphs one after another on the blackboard. A
// subclass queues its movie and its paragraphs, and then calls this `AbstractAdd`.
#pragma once

#include <deque>

#include "app/module_Math/GamemodelUI/courses/Playback.h"

namespace app::module_Math::GamemodelUI::courses {

class AbstractTeaching : public Playback {
 public:
  /// With a number from 1, the loader id of a paragraph.
  static constexpr const char* PARAGRAPH_MC = "$paragraphMc";

 protected:
  /// Queues the blackboard.
  void AbstractAdd() override;
  /// Queues the paragraphs of a course.
  void addParagraphs(int course);

 private:
  void AbstractIndeControl() final;
  Clip& playing() final { return _parAry.front()->clip("mc"); }
  void skip() final;

  void hangBlackboard();
  void startParagraph();
  void dropParagraph();

  /// The paragraphs still to play; the first is on the blackboard.
  std::deque<Ptr<Movie>> _parAry;
  Ptr<Movie> _blackboard;
};

}  // namespace app::module_Math::GamemodelUI::courses
