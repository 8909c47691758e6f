// The base of every screen that is built from a downloaded UI package. The package is fetched when
// the window is first shown; then `onInit` finds the controls in `contentPane()`.
#pragma once

#include "app/core/Loader.h"
#include "platform/ui/Package.h"

namespace app::com::utils {

/// Made by `launch`, or by `showWindow`; it lives until `dispose`.
class Window : public ui::Widget {
 public:
  void show();
  void hide();
  void hideImmediately();
  void bringToFront();
  bool isShowing() const { return parent() != nullptr; }
  /// Nothing lies above it, not even a popup.
  bool isTop() const;
  void dispose() override;

  /// Throws ContentError before the window has been built.
  ui::Widget& contentPane() const;
  void setContentPane(Ptr<ui::Widget> content);
  /// A further queue that must have loaded before the window is built.
  void addUISource(Ptr<core::BatchLoader> source) { _sources.push_back(std::move(source)); }

  /// A window that cannot be built, or lacks a control, says so and goes.
  bool recover(const ContentError& error) override;

  bool modal = false;

 protected:
  /// The component has the package's name, unless the subclass sets `b_ResName`.
  Window(std::string packFile, std::string packName)
      : b_PackFile(std::move(packFile)), b_PackName(packName), b_ResName(std::move(packName)) {}

  virtual void onInit() {}
  /// Whether a failure of this window leaves nothing to go back to but itself.
  virtual bool isStartScreen() const { return false; }
  virtual void onShown() {}
  virtual void onHide() {}
  virtual void doShowAnimation() { onShown(); }
  virtual void doHideAnimation() { hideImmediately(); }
  void onLaunch() override;

  /// Makes a control of the content run `handler` when it is clicked, once however often this is
  /// called.
  template <class Self, class Handler>
  DisplayObject& onClick(std::string_view control, Self& self, Handler handler) {
    DisplayObject& object = contentPane().child(control);
    object.on(events::click, self, handler);
    return object;
  }

  std::string b_PackFile;
  std::string b_PackName;
  std::string b_ResName;
  Ptr<core::Loader> b_Loader;

 private:
  void init();
  void buildWhenLoaded();
  void build();
  void wireFrame();

  Ptr<const ui::Package> _package;
  Ptr<ui::Widget> _contentPane;
  std::vector<Ptr<core::BatchLoader>> _sources;
  Scope _frameListeners{*this};
  bool _inited = false;
  bool _loading = false;
  bool _failed = false;
};

/// Makes a window and shows it.
template <class T, class... Arguments>
Ptr<T> showWindow(Arguments&&... arguments) {
  auto window = launch<T>(std::forward<Arguments>(arguments)...);
  window->show();
  return window;
}

}  // namespace app::com::utils
