/*
 * Asks questions of two operands aloud and on screen, and judges the answers. The chooser ui1 sets
 * the type, ui2 holds the question and ui3 the counts. chuti opens a question and judge closes it;
 * the effect clip that judge starts calls chuti again at its end label, so the series goes on
 * until over_btn. Each opening adds a key listener to the main stage and closeQuestion takes it
 * off, so the two must stay paired.
 */
#include "app/module_Math/operationModule/yuyinkousuan/YuYinKouSuanUI.h"

#include "app/com/conf/Global.h"
#include "app/com/utils/UtilHelp.h"
#include "app/module_Math/operationModule/SpokenWords.h"
#include "facts/module_Math/operationModule/yuyinkousuan/SpokenTopics.h"

namespace app::module_Math::operationModule::yuyinkousuan {

namespace {

/// Of praise, and as many of comfort.
constexpr int replyCount = 4;

std::string wordFor(std::string_view sign) {
  return sign == "+" ? "jia" : sign == "-" ? "jian" : sign == "×" ? "cheng" : "chuyi";
}

// "input7" after "input" gives 7, and a name with another prefix gives nothing, so one handler can
// tell numbered buttons from the rest.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
  return name.starts_with(prefix) ? parseInteger(name.substr(prefix.size())) : std::nullopt;
}

}  // namespace

void YuYinKouSuanUI::AbstractAdd() {
  addScreenMovie("/operationModule/yuyinkousuan");
  queueWords(*_loader, joined({{"jia", "jian", "cheng", "chuyi", "dengyu"}, numberWords(0, 80)}));
  for (int index = 0; index < replyCount; ++index) {
    addSound(concat("/right", index), concat("rightSound", index));
    addSound(concat("/wrong", index), concat("wrongSound", index));
  }
}

void YuYinKouSuanUI::AbstractControl() {
  answerField().setAllowedCharacters("0-9");
  // The screen's own keypad, with its 清除 and 确定, is the one to type on.
  answerField().setRaisesSoftKeyboard(false);
  for (const char* label : {"rightOver", "wrongOver"}) {
    // Both endings ask a new question, so a wrong answer is not tried again. Frames count from 1
    // and scripts from 0, hence the step back.
    addScript(effect(), UtilHelp::getFrameFromLable(effect(), label) - 1, [this] { chuti(); });
  }
  _ui->child("ui1/pageUp_btn").setVisible(false);
  // Once taken off, both clips are still found by name, which the listeners below and the later
  // addChild calls depend on.
  _ui->child("ui2").removeFromParent();
  _ui->child("ui3").removeFromParent();
  addEvent(_ui->child("ui1"), events::click, &YuYinKouSuanUI::onChooserClick);
  addEvent(_ui->child("ui2"), events::click, &YuYinKouSuanUI::onQuestionClick);
  addEvent(_ui->child("ui3"), events::click, &YuYinKouSuanUI::onResultClick);
}

void YuYinKouSuanUI::onChooserClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "pageUp_btn" || name == "pageNext_btn") {
    turnPage(name == "pageUp_btn" ? -1 : 1);
  } else if (name == "exit_btn") {
    exit();
  } else if (const int type = numberAfter("btn", name).value_or(0);
             type >= 1 && type <= typeCount) {
    _type = type;
    _ui->child("ui1").removeFromParent();
    _ui->addChild(_ui->child("ui2"));
    startSeries();
    chuti();
  }
}

void YuYinKouSuanUI::turnPage(int by) {
  Clip& chooser = _ui->clip("ui1");
  chooser.stopAt(chooser.frame() + by);
  chooser.child("pageUp_btn").setVisible(chooser.frame() > 1);
  chooser.child("pageNext_btn").setVisible(chooser.frame() < chooser.frameCount());
}

void YuYinKouSuanUI::startSeries() {
  _rightNum = _wrongNum = 0;
  _clock.restart(_ui->text("ui2/time_txt"));
}

void YuYinKouSuanUI::drawQuestion() {
  _timu = drawOfType(_type);
  _fuhao = _timu.operators.front();
  _ui->text("ui2/timu_txt").setText(concat(_timu[0], ' ', _fuhao, ' ', _timu[1], " ="));
  // 12 × 5 is said as the words of 12, "cheng", the words of 5 and "dengyu".
  const Words words = joined({cuttingNumSound(_timu.whole(0)),
                              {wordFor(_fuhao)},
                              cuttingNumSound(_timu.whole(1)),
                              {"dengyu"}});
  _timuSound.emplace(*this, soundsOf(*_loader, words));
}

// Without `upData` the question and its merged sound stay as drawQuestion left them, so one must
// have been drawn before. The black undoes the red that judge gives a corrected answer.
void YuYinKouSuanUI::chuti(bool upData) {
  if (upData) {
    drawQuestion();
  }
  answerField().setColor(0x000000);
  answerField().setText({});
  UtilHelp::setFocusObject(answerField());
  effect().playFrom(2);
  _ui->clip("ui2").setInput(true);
  _timuSound->reset();
  _timuSound->play();
  addEvent(Global().MainStage, events::keyDown, &YuYinKouSuanUI::onKey);
}

void YuYinKouSuanUI::onQuestionClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (const auto digit = numberAfter("input", name)) {
    // 4 and then 2 make 42; a further 7 would make 427 and is ignored. An empty field counts as 0.
    const int answer = parseInteger(answerField().text()).value_or(0) * 10 + *digit;
    if (answer < 100) {
      answerField().setNumber(answer);
    }
  } else if (name == "cancel_btn") {
    answerField().setText({});
  } else if (name == "sure_btn") {
    judge();
  } else if (name == "over_btn") {
    endSeries();
  }
}

void YuYinKouSuanUI::onKey(KeyEvent& event) {
  if (event.code == keys::enter) {
    UtilHelp::getFocusStage();
    judge();
  }
}

void YuYinKouSuanUI::closeQuestion() {
  _timuSound->stop();
  _ui->clip("ui2").setInput(false);
  removeEvent(Global().MainStage, events::keyDown);
}

// Closing comes first and removes the key listener, so a second Enter cannot judge the same answer
// again. The verdict serves as the effect's label and as the start of the sound's name: "right"
// with 2 gives "rightSound2".
void YuYinKouSuanUI::judge() {
  closeQuestion();
  const bool isRight = parseNumber(answerField().text()) == _timu.answer();
  const std::string verdict = isRight ? "right" : "wrong";
  playSound(_loader->getSound(concat(verdict, "Sound", UtilHelp::getRounded(replyCount - 1))));
  effect().playFrom(verdict);
  ++(isRight ? _rightNum : _wrongNum);
  if (!isRight) {
    answerField().setColor(0xFF0000);
    answerField().setNumber(_timu.answer());
  }
}

void YuYinKouSuanUI::endSeries() {
  _clock.stop();
  closeQuestion();
  // An effect left running could reach its end label and ask a new question beneath the results.
  effect().stopAt(1);
  _ui->addChild(_ui->child("ui3"));
  _ui->text("ui3/rightNum_txt").setNumber(_rightNum);
  _ui->text("ui3/wrongNum_txt").setNumber(_wrongNum);
}

void YuYinKouSuanUI::onResultClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "again_btn") {
    _ui->child("ui3").removeFromParent();
    startSeries();
    // The question left open when the series ended comes again; chuti also gives ui2 back the
    // input that closeQuestion took.
    chuti(false);
  } else if (name == "exit_btn") {
    _ui->child("ui2").removeFromParent();
    _ui->child("ui3").removeFromParent();
    _ui->addChild(_ui->child("ui1"));
    _type = noType;
  }
}

}  // namespace app::module_Math::operationModule::yuyinkousuan
