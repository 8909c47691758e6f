// The hub of the pages for those who want to become a city partner.
#pragma once

#include "app/com/utils/GUI.h"

namespace app::SecondaryMainUI {

class CityPartner final : public GUI {
 public:
  CityPartner() : GUI("CityPartner.zip", "CityPartner") {}

 private:
  void onInit() override;
  template <class Next>
  void giveWayTo();
};

}  // namespace app::SecondaryMainUI
