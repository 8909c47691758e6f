/*
 * Loads a window's package when it first reaches the stage, builds the content and handles
 * failure. Being added to the stage leads to init, which starts the sources; buildWhenLoaded waits
 * for all of them, and build creates the content, calls onInit and starts the show animation. A
 * later showing goes straight to the animation. Errors arrive in recover, which tells the user and
 * disposes of the window.
 */
#include "app/com/utils/Window.h"

#include <set>
#include <utility>

#include "app/Navigation.h"
#include "app/com/data/LibBase.h"
#include "app/com/utils/PopTip.h"
#include "app/core/Cache/Cache.h"
#include "app/core/UIEvent.h"
#include "platform/base/Text.h"
#include "platform/ui/Root.h"

namespace app::com::utils {
namespace {

/// The package files of the windows that have failed since they last opened.
struct FailedWindows : std::set<std::string> {};

FailedWindows& failedWindows() {
  return perRun<FailedWindows>();
}

}  // namespace

void Window::onLaunch() {
  on(events::addedToStage, *this, [this] { _inited ? doShowAnimation() : init(); });
  on(events::removedFromStage, *this, &Window::onHide);
  on(events::press, *this, &Window::bringToFront);
}

void Window::show() {
  if (!hasEnded()) {
    ui::Root::current().showWindow(*this);
  }
}

void Window::hide() {
  if (isShowing()) {
    doHideAnimation();
  }
}

void Window::hideImmediately() {
  removeFromParent();
  raise(core::UIEvent::UI_Hide, this);
}

void Window::bringToFront() {
  if (isShowing()) {
    show();
  }
}

bool Window::isTop() const {
  return ui::Root::current().isOnTop(*this);
}

void Window::dispose() {
  if (hasEnded()) {
    return;
  }
  // Comes before hiding, so that a listener of the hide event which calls dispose again returns at
  // the top.
  end();
  if (isShowing()) {
    hideImmediately();
  }
  raise(core::UIEvent::UI_Dispose);
}

ui::Widget& Window::contentPane() const {
  if (!_contentPane) {
    throw ContentError(b_PackFile + " has not been built");
  }
  return *_contentPane;
}

void Window::setContentPane(Ptr<ui::Widget> content) {
  if (const auto former = std::exchange(_contentPane, std::move(content))) {
    former->dispose();
  }
  addChild(_contentPane);
  setSize(_contentPane->size());
  _contentPane->followSize(*this);
  wireFrame();
}

void Window::wireFrame() {
  // The release listener sits on the stage and would outlive replaced content, so the former
  // listeners go first.
  _frameListeners.reset();
  DisplayObject* closeButton = _contentPane->find("frame/closeButton");
  if (!closeButton) {
    closeButton = _contentPane->find("closeButton");
  }
  if (closeButton) {
    closeButton->on(events::click, _frameListeners, [this] {
      hide();
      raise(core::UIEvent::UI_CLOSE, this);
    });
  }
  if (auto* dragArea = _contentPane->find<ui::Widget>("frame/dragArea")) {
    Stage& stage = Stage::current();
    dragArea->setSolid(true);
    dragArea->on(events::press, _frameListeners, [this, &stage] { stage.startDrag(*this); });
    stage.on(events::release, _frameListeners, [&stage] { stage.stopDrag(); });
  }
}

void Window::init() {
  // _loading stays true for good: a window hidden and shown again while it loads does not add its
  // package twice.
  if (std::exchange(_loading, true)) {
    return;
  }
  if (!b_PackFile.empty()) {
    b_Loader = b_Loader ? b_Loader : core::Loader::make(*this);
    addUISource(b_Loader);
    b_Loader->LibAdd(LibBase::getUIPath(b_PackFile), {b_PackFile, ItemType::Binary, true});
  }
  for (const auto& source : _sources) {
    if (!source->loaded()) {
      source->load([this, tie = Tie(*this)] { tie.call([this] { buildWhenLoaded(); }); });
    }
  }
  // Covers a window without sources, or with sources that had all loaded before; no callback would
  // come for those.
  buildWhenLoaded();
}

void Window::buildWhenLoaded() {
  if (!_inited && std::ranges::all_of(_sources, &core::BatchLoader::loaded)) {
    // Set before build, so a late callback cannot build a second time, even if building fails.
    _inited = true;
    build();
  }
}

void Window::build() {
  const Bytes bytes = b_PackFile.empty() ? "" : b_Loader->getLoader().get<Bytes>(b_PackFile, true);
  if (!b_PackFile.empty() && bytes.empty()) {
    b_Loader->throwAbsent(b_PackFile);
  }
  try {
    if (!b_PackFile.empty()) {
      _package = ui::Package::add(LibBase::getUIPath(b_PackFile), bytes);
    }
    if (!b_PackName.empty() || !b_ResName.empty()) {
      setContentPane(ui::Package::create(b_PackName, b_ResName));
    }
  } catch (const ContentError& error) {
    // Adds the file's name, which the package's own error may lack. recover takes this plain
    // ContentError as a file that came broken.
    throw ContentError(concat(b_PackFile, " is broken: ", error.what()));
  }
  onInit();
  // Reached only after onInit has succeeded, so a window lacking a control still counts as failed.
  failedWindows().erase(b_PackFile);
  // The user may have hidden the window while it loaded.
  if (isShowing()) {
    doShowAnimation();
  }
}

bool Window::recover(const ContentError& error) {
  using core::BatchLoader;
  Loop::current().report(error);
  // Several errors from one window give one popup.
  if (!std::exchange(_failed, true)) {
    const bool came = dynamic_cast<const MissingFile*>(&error) == nullptr;
    // A package that did not come may still lie whole on the device; only one that came broken
    // goes.
    if (came) {
      core::Cache::Inst().remove(LibBase::getUIPath(b_PackFile));
    }
    // insert reports false for a name already in the set, so failedBefore is true from the second
    // failure in a row. The set lies outside the window, so a newly made one sees the earlier
    // failure.
    const bool failedBefore = !failedWindows().insert(b_PackFile).second;
    const auto drop = [this, failedBefore] {
      dispose();
      if (!isAnyScreenOpen()) {
        showAfterFailure(failedBefore, isStartScreen());
      }
    };
    PopTip::make(*this, {}, drop)
        ->Show(came ? BatchLoader::brokenFile : BatchLoader::communicationError,
               came ? BatchLoader::brokenFileTitle : BatchLoader::communicationErrorTitle);
  }
  return true;
}

}  // namespace app::com::utils
