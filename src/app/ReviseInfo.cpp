/*
 * Fills the profile form from the global configuration on opening; saving only names the first
 * missing entry in a popup, the name before the birthday.
 */
#include "app/ReviseInfo.h"

#include "app/com/conf/GlobalConfig.h"
#include "app/com/utils/PopTip.h"

namespace app {

void ReviseInfo::onInit() {
  GUI::onInit();
  mKey->Shortcuts(onClick("Btn_Esc", *this, &ReviseInfo::dispose));
  mKey->Shortcuts(onClick("Btn_Save", *this, &ReviseInfo::check));

  const GlobalConfigState& config = GlobalConfig();
  ui::Widget& form = contentPane();
  form.text("Telephone").setText(config.telephone);
  form.text("Input_Name").setText(config.userName);
  // An unknown sex leaves the form's own choice standing, where the comparison below would pick
  // page 1.
  if (!config.userSex.empty()) {
    form.controller("sexController").setPage(config.userSex == "男" ? 0 : 1);
  }
  _birthday.emplace(form).select(config.birthDay);
  _address.emplace(form, config.AddressXml)
      .select(config.UserProvince, config.UserCity, config.UserTown);
}

void ReviseInfo::check() {
  if (contentPane().text("Input_Name").text().empty()) {
    PopTip::make()->Show("请输入有效的姓名");
  } else if (!_birthday->isComplete()) {
    PopTip::make()->Show("请输入有效的生日");
  }
}

}  // namespace app
