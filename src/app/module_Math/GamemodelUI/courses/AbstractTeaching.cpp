/*
 * Keeps the paragraphs in a queue whose front is the one on the blackboard. The last frame of each
 * drops it and starts the next, and an empty queue completes the module. Skipping ends the whole
 * teaching, not just the present paragraph. Everything fetched in AbstractIndeControl must have
 * been queued under the same ids beforehand.
 */
#include "app/module_Math/GamemodelUI/courses/AbstractTeaching.h"

#include "platform/base/Text.h"

namespace app::module_Math::GamemodelUI::courses {
namespace {

constexpr const char* blackboardId = "$blackboardMc";

}  // namespace

void AbstractTeaching::AbstractAdd() {
  _loader->LibAdd(Mark::libraryMovie(concat("/blackboard/", GlobalConfigMathState::blackboardID,
                                            '_', GlobalConfigMathState::blackboardStyle)),
                  {blackboardId});
}

void AbstractTeaching::addParagraphs(int course) {
  // The ids run from "$paragraphMc1" up to the count d, and AbstractIndeControl asks for exactly
  // these.
  for (int number = 1; number <= GlobalConfigMathState::d; ++number) {
    _loader->LibAdd(Mark::libraryMovie(concat("/courses_jiao/course", course, "/d", number)),
                    {concat(PARAGRAPH_MC, number)});
  }
}

void AbstractTeaching::AbstractIndeControl() {
  _parAry.clear();
  for (int number = 1; number <= GlobalConfigMathState::d; ++number) {
    Clip& mc =
        _parAry.emplace_back(_loader->requireMovie(concat(PARAGRAPH_MC, number)))->clip("mc");
    // Holds each paragraph on its first frame until its turn comes.
    mc.stopAt(1);
    addScript(mc, mc.frameCount() - 1, [this] {
      dropParagraph();
      startParagraph();
    });
  }
  // Once only: its size is worked out from the one that it has.
  if (!_blackboard) {
    hangBlackboard();
  }
  wirePlaybackButtons();
  startParagraph();
}

void AbstractTeaching::hangBlackboard() {
  _blackboard = _loader->requireMovie(blackboardId);
  // The width follows from the movie's own height before the height is set: 800 gives 1280 by 720.
  // A second pass would start from 720 and give 1152.
  _blackboard->setSize({_blackboard->height() / 800 * 1280, 720});
  _ui->addChild(_blackboard);
}

void AbstractTeaching::startParagraph() {
  // Must come before playing(), which takes the front of the queue and needs one to be there.
  if (_parAry.empty()) {
    moduleComplete();
    return;
  }
  _blackboard->child<Container>("mc/show_mc").addChild(_parAry.front());
  playing().playFrom(2);
}

void AbstractTeaching::dropParagraph() {
  // Stop and removal both go through the front, so the pop comes last.
  playing().stop();
  _parAry.front()->removeFromParent();
  _parAry.pop_front();
}

void AbstractTeaching::skip() {
  dropParagraph();
  moduleComplete();
}

}  // namespace app::module_Math::GamemodelUI::courses
