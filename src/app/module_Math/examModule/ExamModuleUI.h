// The list of exam papers, eight to a page. Papers open with the child's progress in the course.
#pragma once

#include "app/core/Math_core/AbstractGUI.h"
#include "facts/module_Math/examModule/ExamFacts.h"

namespace app::module_Math::examModule {

class ExamModuleUI final : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

 private:
  static constexpr int _totalPage = (paperTotalNum + pagePaperNum - 1) / pagePaperNum;

  void AbstractAdd() override { addScreenMovie("/examModule/examModule"); }
  void AbstractControl() override;
  void fetchNames();
  void onNames();
  void drawTiles();
  void onClick(PointerEvent& event);
  int paperOn(int tile) const { return (_currentPage - 1) * pagePaperNum + tile; }
  int tilesInUse() const { return std::min(pagePaperNum, paperTotalNum - paperOn(0)); }

  int _currentPage = 1;
  int _loadOkPage = 1;
  /// True while a page's names are on their way.
  bool LoadOver = false;
  /// By paper number; empty where no name came.
  std::array<std::string, paperTotalNum + 1> paperNameArr;
};

}  // namespace app::module_Math::examModule
