// Pages through the pictures that introduce the application to a would-be partner.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::SecondaryMainUI {

class JoiningIntroduction final : public GUI {
 public:
  JoiningIntroduction() : GUI("JoiningIntroduction.zip", "JoiningIntroduction") {}

 private:
  void onInit() override;
  void onPictures();
  void turnTo(int index);
  ui::List& pages() const { return contentPane().child<ui::List>("List_Panel"); }

  const Ptr<core::Loader> _loader = core::Loader::make(*this);
  int _index = 0;
};

}  // namespace app::SecondaryMainUI
