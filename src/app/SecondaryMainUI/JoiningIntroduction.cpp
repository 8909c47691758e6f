/*
 * Queues a numbered series of pictures, turns those that arrive into list pages and steps through
 * them with two buttons. turnTo() is the one place that changes the index, so the buttons always
 * match it.
 */
#include "app/SecondaryMainUI/JoiningIntroduction.h"

#include "app/SecondaryMainUI/CityPartner.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/utils/PopTip.h"
#include "platform/base/Text.h"
#include "platform/ui/Controls.h"

namespace app::SecondaryMainUI {
namespace {

constexpr int pictureCount = 8;

}  // namespace

void JoiningIntroduction::onInit() {
  GUI::onInit();
  mKey->Shortcuts(onClick("Btn_Back", *this, [this] {
    showWindow<CityPartner>();
    dispose();
  }));
  mKey->Shortcuts(onClick("Btn_Next", *this, [this] { turnTo(_index + 1); }));
  mKey->Shortcuts(onClick("Btn_Last", *this, [this] { turnTo(_index - 1); }));
  contentPane().child("Btn_Last").setVisible(false);
  // Empties the list first, because onPictures() derives the next picture's id from the item
  // count.
  pages().returnItemsToPool();
  for (int number = 1; number <= pictureCount; ++number) {
    _loader->LibAdd(
        concat(GlobalConfig().LibRemotePage, "/LoadApk/JoiningIntroduction/", number, "p.jpg"),
        {concat(number)});
  }
  _loader->LibStart([this] { onPictures(); });
}

void JoiningIntroduction::onPictures() {
  // Stops at the first gap: with 0 items it asks for "1", then "2". If "4" is missing, three pages
  // are shown and 5 to 8 are left out.
  while (const auto picture = _loader->getPic(concat(pages().itemCount() + 1))) {
    pages().addItemFromPool().child<ui::Image>("Loader_Img").setPicture(picture);
  }
  pages().setInput(pages().itemCount() < pictureCount);
  turnTo(0);
  if (pages().itemCount() == 0) {
    PopTip::make()->Show("介绍图片没有载入，请稍后再试。");
  }
}

void JoiningIntroduction::turnTo(int index) {
  // Kept at 0 for an empty list, as std::clamp needs an upper bound not below the lower one.
  const int last = std::max(pages().itemCount() - 1, 0);
  _index = std::clamp(index, 0, last);
  pages().scrollTo(_index, ui::List::Motion::Animated);
  contentPane().child("Btn_Last").setVisible(_index > 0);
  contentPane().child("Btn_Next").setVisible(_index < last);
}

}  // namespace app::SecondaryMainUI
