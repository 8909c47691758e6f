// A screen that is a downloaded movie: `launch<Screen>(previousMovie)`. It queues its files, waits
// for them, wires its movie, and takes the place of the previous screen, which it gives back on
// `exit`.
#pragma once

#include "app/com/data/MathData/Mark.h"
#include "app/core/Math_core/AbstractEventManager.h"
#include "app/core/Math_core/Loader.h"
#include "platform/display/TextField.h"

namespace app::core::Math_core {

class AbstractGUI : public AbstractEventManager {
 public:
  explicit AbstractGUI(Ptr<Movie> lastUI = nullptr) : _lastUI(std::move(lastUI)) {}

  // These three do nothing before the movie has arrived.
  void show();
  void hide();
  /// Takes the movie off the stage.
  void Die();

  bool isShowingOrLoading() const;
  void abandon() override;
  /// A screen whose movie is missing, or lacks a child, says so and gives back the previous screen,
  /// or the menu.
  bool recover(const ContentError& error) override;

 protected:
  /// Queue the screen's files on `_loader`, its movie under `Mark::UI_ID`.
  virtual void AbstractAdd() {}
  /// Wire `_ui`; it goes on the stage afterwards.
  virtual void AbstractControl() {}
  virtual Ptr<Movie> lastUI() { return _lastUI; }
  /// Leaves for good: the screen ends, and with it every callback that is tied to it.
  virtual void exit();
  /// How the screen leaves after a content error; it must not touch the movie's children.
  virtual void leaveAfterFailure() { AbstractGUI::exit(); }
  void onLaunch() override;

  /// Queues "/gameModule/game1" as the screen movie.
  void addScreenMovie(const std::string& path) {
    _loader->LibAdd(Mark::screenMovie(path), {Mark::UI_ID});
  }
  /// Queues "/title/1" of the sound folder.
  void addSound(const std::string& path, const std::string& id) {
    _loader->LibAdd(Mark::sound(path), {id});
  }

  // Groups of the clips "<group>_<index>_<count>", which are off on frame 1 and on on frame 2. A
  // group that is built already stays as it is.
  void controlRadioBox(Container& parentMc, const std::string& group, int currentIndex,
                       int itmeNum);
  Clip* getRadioBox(const std::string& group) const;
  void clearedRadioBox(const std::string& group) { _radioBox.erase(group); }
  /// With `isOne` the last ticked clip stays ticked, and one must be ticked at first.
  void controlCheckBox(Container& parentMc, const std::string& group, int itmeNum,
                       bool isOne = false, const std::vector<int>& currentIndex = {});
  /// In the order in which they were ticked.
  std::optional<std::vector<Ptr<Clip>>> getCheckBox(const std::string& group) const;
  void clearedCheckBox(const std::string& group) { _checkBox.erase(group); }

  /// Frames count from 0 here.
  void addScript(Clip& mc, int frame, Action script) {
    mc.setFrameScript(frame + 1, _scriptInfo, std::move(script));
  }
  void removeScript(Clip& mc, int frame) { mc.setFrameScript(frame + 1, {}, {}); }
  void removeScriptAll() { _scriptInfo.reset(); }

  /// Puts a picture of the screen in the movie's place.
  void bitmapUI();
  void entityUI();

  Ptr<Movie> _ui;
  /// Null once the screen has left.
  Ptr<Loader> _loader = Loader::make(*this);
  std::weak_ptr<AbstractGUI> _newModule;
  std::string _targetName;
  std::string _currentTargetName;
  Xml _xml;
  Json _obj;

 private:
  struct Group {
    explicit Group(Owner& screen) : listeners(screen) {}
    std::vector<Ptr<Clip>> on;
    Scope listeners;
  };
  using Groups = std::map<std::string, Group>;

  void onLoaded(int testx);
  void buildGroup(Groups& groups, Container& parentMc, const std::string& name, int count,
                  const std::vector<int>& ticked,
                  const std::function<void(Group&, Clip&)>& onClick);

  Ptr<Movie> _lastUI;
  Groups _radioBox;
  Groups _checkBox;
  Scope _scriptInfo{*this};
};

}  // namespace app::core::Math_core
