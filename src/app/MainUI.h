// The home page: the child's card, a notice, the share card, and the ways to the maths, the
// settings and the partner pages.
#pragma once

#include "app/com/utils/AlbumPicker.h"
#include "app/com/utils/GUI.h"
#include "app/core/SoundPlayManager.h"

namespace app {

class MainUI final : public GUI {
 public:
  MainUI() : GUI("MainUI2.2.zip", "MainUI") {}

  void dispose() override;

 private:
  /// Runs again whenever the profile has changed.
  void onInit() override;
  void showCard();
  void load();
  void playMusic();
  void onHeadImg();
  void showShareCard();
  void runMarquee(const std::string& notice);
  ui::Image& head() const { return contentPane().child<ui::Image>("Btn_Head/Loader_Head"); }

  void openMaths();
  void openSettings();
  void openDownload();
  void pickPhoto();
  void shareTo(const std::string& scene);

  Ptr<core::Loader> _loader;
  std::optional<LoadQueue> _shareQueue;
  core::SoundPlayManager _music;
  AlbumPicker _album{*this, "正在载入相册图片"};
  /// Nothing until the server has told the child's progress.
  std::optional<Json> _progress;
  Scope _batch{*this};
  Scope _marquee{*this};
};

}  // namespace app
