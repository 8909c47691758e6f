/*
 * Turns the choices on the panel into a worksheet. The menus and check boxes themselves hold the
 * state; only when play_btn is pressed does openWorksheet read them into an Options, a step count
 * and a title, and launch SuanSuUI with these.
 */
#include "app/module_Math/operationModule/zhinengchuti/ZhiNengChuTiUI.h"

#include <algorithm>

#include "app/module_Math/operationModule/SuanSuUI.h"

namespace app::module_Math::operationModule::zhinengchuti {

namespace {

using Options = MixedFormula::Options;

// Ties a check box to its sign, its word in the title and the Options list that takes the sign:
// plus and minus share one list, times and divide the other. Every clip that getCheckBox reports
// for "operator" needs an entry, as openWorksheet dereferences the match.
struct Operation {
  const char* box;
  const char* sign;
  const char* name;
  std::vector<std::string> Options::*list;
};

constexpr Operation operations[] = {{"operator_0_4", "+", "加法", &Options::jjOpers},
                                    {"operator_1_4", "-", "减法", &Options::jjOpers},
                                    {"operator_2_4", "×", "乘法", &Options::ccOpers},
                                    {"operator_3_4", "÷", "除法", &Options::ccOpers}};
constexpr std::string_view steps[] = {"一步", "两步", "三步", "四步"};

// 100 with plus, times and brackets gives "100以内的加法、乘法混合运算(带括号)". The names follow the order of
// the table, not that of the options' lists.
std::string titleOf(const Options& options) {
  std::string title = concat(options.maxNum, "以内的");
  int count = 0;
  for (const Operation& operation : operations) {
    if (std::ranges::count(options.*operation.list, operation.sign) > 0) {
      title += concat(count++ > 0 ? "、" : "", operation.name);
    }
  }
  return concat(title, count > 1 ? "混合运算" : "运算", options.brackets ? "(带括号)" : "");
}

}  // namespace

void ZhiNengChuTiUI::AbstractControl() {
  Clip& panel = _ui->clip("xx_mc");
  menuArr.emplace_back(*this, *_ui, panel.clip("combox1"), rangeChoices({20, 50, 100, 1000}));
  menuArr.emplace_back(*this, *_ui, panel.clip("combox2"),
                       Menu::Choices{std::string(steps[0]), {std::begin(steps), std::end(steps)}});
  controlCheckBox(panel, "operator", std::size(operations), true, {0});
  controlCheckBox(panel, "brackets", 1);
  addEvent(*_ui, events::click, &ZhiNengChuTiUI::onClick);
}

void ZhiNengChuTiUI::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (name == "play_btn") {
    openWorksheet();
  } else if (name == "exit_btn") {
    std::ranges::for_each(menuArr, &Menu::clear);
    exit();
  }
}

void ZhiNengChuTiUI::openWorksheet() {
  Options options{.maxNum = chosenRange(_ui->clip("xx_mc/combox1")),
                  .brackets = !getCheckBox("brackets").value().empty()};
  const std::vector<Ptr<Clip>> ticked = getCheckBox("operator").value();
  for (const Ptr<Clip>& box : ticked) {
    const Operation& operation = *std::ranges::find(operations, box->name(), &Operation::box);
    (options.*operation.list).emplace_back(operation.sign);
  }
  const auto* step = std::ranges::find(steps, _ui->text("xx_mc/combox2/tTxt").text());
  // The place in the table plus one: "两步" at index 1 gives 2. The menu's choices come from the
  // same table, so its text is found there.
  const int stepNum = static_cast<int>(step - steps) + 1;
  launch<SuanSuUI>(_ui, TopicInfo{MixedTopic{options, stepNum}}, titleOf(options));
}

}  // namespace app::module_Math::operationModule::zhinengchuti
