// Spoken arithmetic: one question after another is shown and said, until the child ends the series
// and sees the counts.
#pragma once

#include "app/com/utils/utils_math/SoundMerge.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/operationModule/DrillClock.h"
#include "facts/com/utils/GeneratedQuestion.h"

namespace app::module_Math::operationModule::yuyinkousuan {

class YuYinKouSuanUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

  /// Asks a new question, or without `upData` the present one again.
  void chuti(bool upData = true);

 private:
  void AbstractAdd() override;
  void AbstractControl() override;

  void onChooserClick(PointerEvent& event);
  void turnPage(int by);
  void startSeries();
  void drawQuestion();
  void onQuestionClick(PointerEvent& event);
  void onKey(KeyEvent& event);
  void closeQuestion();
  void judge();
  void endSeries();
  void onResultClick(PointerEvent& event);
  TextField& answerField() const { return _ui->text("ui2/answer_txt"); }
  Clip& effect() const { return _ui->clip("ui2/effect_mc"); }

  static constexpr int noType = -1;
  int _type = noType;
  DrillClock _clock;
  GeneratedQuestion _timu;
  std::string _fuhao;
  std::optional<SoundMerge> _timuSound;
  unsigned _rightNum = 0;
  unsigned _wrongNum = 0;
};

}  // namespace app::module_Math::operationModule::yuyinkousuan
