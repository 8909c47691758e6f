/*
 * Leads to the introduction, the application form or back home. The introduction and the home page
 * replace this window, while the form opens above it and leaves it there to return to.
 */
#include "app/SecondaryMainUI/CityPartner.h"

#include "app/MainUI.h"
#include "app/SecondaryMainUI/JoiningIntroduction.h"
#include "app/SecondaryMainUI/WantJoining.h"

namespace app::SecondaryMainUI {

template <class Next>
void CityPartner::giveWayTo() {
  showWindow<Next>();
  dispose();
}

void CityPartner::onInit() {
  GUI::onInit();
  mKey->Shortcuts(onClick("Btn_Back", *this, &CityPartner::giveWayTo<MainUI>));
  mKey->Shortcuts(
      onClick("Btn_JoiningIntroduction", *this, &CityPartner::giveWayTo<JoiningIntroduction>));
  mKey->Shortcuts(onClick("Btn_WantJoining", *this, [] { showWindow<WantJoining>(); }));
}

}  // namespace app::SecondaryMainUI
