// The answer key: the paper's second drawing with every answer filled in.
#pragma once

#include "app/module_Math/examModule/Paper.h"
#include "app/module_Math/others_ui/ClosingPopup.h"

namespace app::module_Math::examModule {

class AnswerShow_ui final : public others_ui::ClosingPopup {
 public:
  AnswerShow_ui(Ptr<Clip> key, Xml document, ConnectFeature::LineStyle lineStyle)
      : _key(std::move(key)), _document(std::move(document)), _lineStyle(lineStyle) {}

 private:
  void AbstractAdd() override { addScreenMovie("/examModule/answerShow"); }
  void AbstractIndeControl() override;
  void fillIn();

  Ptr<Clip> _key;
  Xml _document;
  ConnectFeature::LineStyle _lineStyle;
};

}  // namespace app::module_Math::examModule
