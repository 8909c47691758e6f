/*
 * Runs a worksheet from the drawing of its questions to the score. newSheet() puts a fresh sheet
 * into a scrolling view on the panel and restarts the clock; a tap on a box makes that box the
 * keypad's current text and brings the caret to it; handing in stops the clock and shows the
 * score. The print page pauses the clock while it is open and gets its own copy of the questions.
 * A click on the panel that no box has taken ends the typing.
 */
#include "app/module_Math/operationModule/SuanSuUI.h"

#include "app/com/event/UIEvent.h"
#include "app/com/utils/PopTip.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/display/Shape.h"

namespace app::module_Math::operationModule {

namespace {

using com::event::UIEvent;

constexpr int longestAnswer = 5;
constexpr double caretOutOfSight = -20;
// Where the questions scroll, in the panel: the paper of the movie, less its rounded edges.
constexpr Rect sheetView{92, 169, 1204, 566};
constexpr double sheetMargin = 8;
constexpr Color stripeColor = Color{0xF2E2BE}.withAlpha(0.5);
// The middle of the print sheet's upper edge.
constexpr Point printSheetTop{153, 75};

// `top` is the middle of the upper edge, so the sheet must be filled before it is hung: a width of
// 200 at x 153 starts at 53.
void hang(const Ptr<Container>& sheet, Container& parent, Point top) {
  sheet->setPosition({top.x - sheet->width() / 2, top.y});
  parent.addChild(sheet);
}

}  // namespace

void SuanSuUI::AbstractAdd() {
  addScreenMovie("/operationModule/suanshu");
  addSound("/xiaoguo1", "jiaojuanSound");
}

void SuanSuUI::AbstractControl() {
  keyboard_ui = launch<Keyboard_ui>();
  keyboard_ui->maxCharacters = longestAnswer;
  addEvent(*keyboard_ui, UIEvent::MODULE_INTO_STAGE, &SuanSuUI::takeKeypad);
  addEvent(*keyboard_ui, Keyboard_ui::CURSOR_UPDATE, [this] { moveCaret(2); });
  addEvent(_ui->child("lianxi"), events::click, &SuanSuUI::onPanelClick);
  addEvent(_ui->child("dayin"), events::click, &SuanSuUI::onPrintPageClick);
  // Must come before the next two calls, which move the caret. The shared pointer keeps it at hand
  // while it passes from one view to the next.
  _caret = share(_ui->child("cursor_mc"));
  deselect();
  newSheet();
}

void SuanSuUI::exit() {
  _clock.stop();
  // A failure also leads here through leaveAfterFailure(), possibly before AbstractControl() has
  // launched the keypad.
  if (keyboard_ui) {
    keyboard_ui->exit();
  }
  AbstractGUI::exit();
}

void SuanSuUI::takeKeypad() {
  // The keypad is placed once, so the listener goes with its first call.
  removeEvent(*keyboard_ui, UIEvent::MODULE_INTO_STAGE);
  // Beneath the print page.
  _ui->addChildAt(keyboard_ui->ui(), _ui->indexOf(_ui->child("dayin")));
}

void SuanSuUI::newSheet() {
  Clip& panel = _ui->clip("lianxi");
  if (_sprite) {
    removeEvent(*_sprite, events::click);
    _view->removeFromParent();
  }
  _sprite = std::make_shared<QuestionSheet>(_topicInfo, *_ui);
  // Rows high enough for a finger take more than the paper's height, so the sheet scrolls, with
  // the stripes of every other row and the caret.
  _view = std::make_shared<com::utils::utils_math::ScrollableContainer>();
  _view->setName("sheetView");
  _view->setPosition(sheetView.origin());
  _view->setSize(sheetView.size());
  _view->setHorizontalScrollEnabled(false);
  auto stripes = std::make_shared<Shape>();
  // The whole sheet takes the press that starts a drag, between the rows too.
  const double sheetHeight =
      2 * sheetMargin + 9 * QuestionSheet::rowPitch + QuestionSheet::boxHeight;
  // Ten rows make nine pitches and a last box: 16 + 720 + 64 = 800 units, of which the view shows
  // 566.
  stripes->fill(Path::rect({0, 0, sheetView.width, sheetHeight}), Fill{stripeColor.withAlpha(0)});
  for (int row = 1; row < 10; row += 2) {
    // The 8 is half the gap between two rows, which centres the stripe on its boxes: in row 1 the
    // box runs from 88 to 152 and the stripe from 80 to 160.
    const double top = sheetMargin + row * QuestionSheet::rowPitch - 8;
    stripes->fill(Path::rect({0, top, sheetView.width, QuestionSheet::rowPitch}, 14),
                  Fill{stripeColor});
  }
  // The order of adding is the order of stacking, with the caret on top.
  _view->addChild(stripes);
  _sprite->setPosition({(sheetView.width - _sprite->width()) / 2, sheetMargin});
  _view->addChild(_sprite);
  _view->addChild(_caret);
  panel.addChild(_view);
  addEvent(*_sprite, events::click, &SuanSuUI::onSheetClick);
  // handIn() has disabled the button for the sheet before.
  panel.child<Button>("ok_btn").setEnabled(true);
  panel.text("scores").setText({});
  _clock.restart(panel.text("time"));
}

void SuanSuUI::onSheetClick(PointerEvent& event) {
  if (auto* box = event.object().as<AnswerBox>()) {
    // The panel would otherwise get the same click and deselect the box at once. A click beside
    // the boxes is let through for just that.
    event.stopPropagation();
    keyboard_ui->currentText = share(*box);
    moveCaret(10);
  }
}

// Needs a chosen box, since it reads the keypad's current text.
void SuanSuUI::moveCaret(double gap) {
  const TextField& box = *keyboard_ui->currentText;
  const double top = (box.height() - _caret->height()) / 2;
  // The box and the caret have different parents, so the position goes by way of the stage; that
  // holds at any scroll position.
  _caret->setPosition(_caret->parent()->fromStage(box.toStage({box.textWidth() + gap, top})));
}

void SuanSuUI::deselect() {
  keyboard_ui->currentText = nullptr;
  _caret->setX(caretOutOfSight);
}

void SuanSuUI::onPanelClick(PointerEvent& event) {
  deselect();
  const std::string& name = event.object().name();
  if (name == "ok_btn") {
    handIn();
  } else if (name == "new_btn") {
    newSheet();
  } else if (name == "print_btn") {
    showPrintPage();
  } else if (name == "exit_btn") {
    exit();
  }
}

void SuanSuUI::handIn() {
  playSound(_loader->getSound("jiaojuanSound"));
  _ui->child<Button>("lianxi/ok_btn").setEnabled(false);
  _clock.stop();
  _ui->text("lianxi/scores").setNumber(_sprite->mark());
}

void SuanSuUI::showPrintPage() {
  _clock.setPaused(true);
  _ui->clip("dayin").stopAt(2);
  Clip& page = _ui->clip("dayin/dayinUI");
  page.text("title_txt").setText(_topicTitle);
  if (_sprite2) {
    // Each opening makes a new print sheet, which would otherwise lie over the last one.
    _sprite2->removeFromParent();
  }
  _sprite2 = _sprite->makePrintSheet();
  hang(_sprite2, page, printSheetTop);
}

void SuanSuUI::onPrintPageClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "ok_btn") {
    print();
  } else if (name == "close_btn") {
    _clock.setPaused(false);
  }
}

void SuanSuUI::print() {
  const auto job = Device::current().printer->startJob();
  // Without a job the page does not play on and the clock stays paused, so the child can try again
  // or close the page.
  if (!job) {
    return;
  }
  // The job fits the page to the paper by itself.
  job->addPage(_ui->child("dayin/dayinUI"));
  if (!job->send()) {
    PopTip::make()->Show("没有打印成功，请检查打印机后再试一次。");
  }
  _ui->clip("dayin").playFrom(3);
  _clock.setPaused(false);
}

}  // namespace app::module_Math::operationModule
