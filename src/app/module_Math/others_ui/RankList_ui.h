// The ranking of an exam paper, in pages of ten that the server hands out.
#pragma once

#include "app/module_Math/others_ui/ClosingPopup.h"

namespace app::module_Math::others_ui {

class RankList_ui final : public ClosingPopup {
 public:
  static constexpr const char* TYPE_EXAM = "type_exam";
  /// Has no ranking to fetch: the popup stays without rows.
  static constexpr const char* TYPE_PRACTICE = "type_practice";

  explicit RankList_ui(int id, std::string type = TYPE_PRACTICE)
      : _id(id), _type(std::move(type)) {}

 private:
  void AbstractAdd() override;
  void AbstractIndeControl() override;
  void queuePage();
  void turnTo(int page);
  void fillRows();

  int _id;
  std::string _type;
  int _page = 1;
  int _pageNum = 0;
};

}  // namespace app::module_Math::others_ui
