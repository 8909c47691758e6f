// The maths menu, to which every module leads back: the map of the levels, the child's progress and
// avatar, and the ways to everything else. Each opening derives the course position anew from the
// server's status.
#pragma once

#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/utils/AlbumPicker.h"
#include "app/com/utils/GUI.h"
#include "app/core/SoundPlayManager.h"
#include "platform/ui/List.h"

namespace app::module_Math {

class menuUI final : public GUI {
 public:
  menuUI() : GUI("menu(3.3).zip", "menu") {}

  void Die();

 private:
  void onInit() override;
  /// Asks the server again, and rebuilds the avatar, the progress text and the map.
  void refresh();
  void onLoaded();
  void showAvatar();
  void welcome();
  void showWelcome(bool shown);
  void buildMap();
  ui::List& map() const { return contentPane().child<ui::List>("List_Map"); }
  void turnPage(ui::ItemEvent& event);
  void onButton(PointerEvent& event);
  void onTask();
  void onLevel(int level);
  /// A member function for another window to call, which does nothing once the menu has closed.
  Action callback(void (menuUI::*step)());

  // The ways out, in MenuEntries.cpp.
  void openEntry(const std::string& button);
  void openLevelCard();
  void openReview();

  Ptr<core::Loader> ld;
  core::SoundPlayManager sound;
  AlbumPicker _album{*this, "正在载入相册图片"};
  Scope _request{*this};
  /// Off, the position is whatever an earlier screen has left, and nothing may be started from it.
  bool _hasStatus = false;
};

}  // namespace app::module_Math
