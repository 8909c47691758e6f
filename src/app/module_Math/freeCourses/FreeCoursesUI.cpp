/*
 * Shows the courses in eight fixed slots and loads a page's thumbnails and spoken titles when that
 * page is first reached. `_currentPage` decides which course a slot stands for, and `_loadOkPage`
 * whether turning forward needs a load. A click on a slot hands over to an `FCManager`, and the
 * catalogue comes back on its exit event.
 */
#include "app/module_Math/freeCourses/FreeCoursesUI.h"

#include "app/Navigation.h"
#include "app/module_Math/freeCourses/FCManager.h"
#include "platform/base/Text.h"

namespace app::module_Math::freeCourses {

void FreeCoursesUI::AbstractAdd() {
  addScreenMovie("/freeCourses/freeCourses");
  queuePage();
}

void FreeCoursesUI::queuePage() {
  // Page 2 queues courses 9 to 16; the last page stops at `totalCourses`.
  for (int course = courseIn(1); course <= std::min(courseIn(eachPageNum), totalCourses);
       ++course) {
    _loader->LibAdd(Mark::libraryMovie(concat("/freeCourses/", course)), {concat("tp", course)});
    addSound(concat("/title/", course), concat("bt", course));
  }
}

void FreeCoursesUI::AbstractControl() {
  for (int slot = 1; slot <= eachPageNum; ++slot) {
    // With input off, the two clips leave the pointer to the slot's button.
    _ui->clip(concat("con", slot)).setInput(false);
    _ui->clip(concat("s", slot)).setInput(false);
    DisplayObject& button = _ui->child(concat("btn", slot));
    // The handlers capture the slot and not the course, because they are attached once while a
    // page turn changes the course behind the slot.
    addEvent(button, events::over, [this, slot] { sayTitle(slot); });
    addEvent(button, events::click, [this, slot] { watch(slot); });
  }
  addEvent(_ui->child("s_btn"), events::click, &FreeCoursesUI::previousPage);
  addEvent(_ui->child("x_btn"), events::click, &FreeCoursesUI::nextPage);
  addEvent(_ui->child("exit_btn"), events::click, &FreeCoursesUI::leave);
  drawPage();
}

void FreeCoursesUI::drawPage() {
  for (int slot = 1; slot <= eachPageNum; ++slot) {
    for (const char* part : {"btn", "con", "s"}) {
      _ui->child(concat(part, slot)).setVisible(courseIn(slot) <= totalCourses);
    }
    _ui->clip(concat("s", slot)).stopAt(2);
    Clip& holder = _ui->clip(concat("con", slot));
    // The holders are reused by every page, so the old thumbnail has to go first. A movie that did
    // not load leaves the slot empty.
    holder.removeChildren();
    if (const auto thumbnail = _loader->getMovie(concat("tp", courseIn(slot)))) {
      holder.addChild(thumbnail);
    }
  }
  _ui->text("page_txt").setText(concat(_currentPage, '/', _totalPage));
  showPageButtons();
}

void FreeCoursesUI::showPageButtons() {
  _ui->child("s_btn").setVisible(_currentPage > 1);
  _ui->child("x_btn").setVisible(_currentPage < _totalPage);
}

// Needs no load, since the pages before the current one were queued on the way here. The button is
// hidden on page 1, which keeps the number from falling to 0. If this is pressed during a load,
// the callback in `nextPage` draws whichever page is current by then.
void FreeCoursesUI::previousPage() {
  --_currentPage;
  drawPage();
}

// While a page loads, the queue takes no further files, and the slots may still show another page.
// So turning forward and the slots do nothing until it has arrived.
void FreeCoursesUI::nextPage() {
  if (_loader->isRunning()) {
    return;
  }
  if (++_currentPage <= _loadOkPage) {
    drawPage();
    return;
  }
  // Set on queuing, so that no page is queued twice: going from 1 to 2 loads, but back to 1 and
  // forward again finds 2 <= 2 and just draws.
  _loadOkPage = _currentPage;
  showPageButtons();
  queuePage();
  _loader->LibStart([this] { drawPage(); });
}

void FreeCoursesUI::sayTitle(int slot) {
  if (!_loader->isRunning()) {
    _sound.stop();
    _sound = SoundUnit(_loader->getSound(concat("bt", courseIn(slot))));
    _sound.play();
  }
}

void FreeCoursesUI::watch(int slot) {
  if (!_loader->isRunning()) {
    _sound.stop();
    bitmapUI();
    addEvent(*launch<FCManager>(courseIn(slot)), com::event::UIEvent::MODULE_EXIT,
             [this] { entityUI(); });
  }
}

void FreeCoursesUI::leave() {
  _sound.stop();
  exit();
  showMenu();
}

}  // namespace app::module_Math::freeCourses
