// A fact table: tiles that are read aloud when tapped or one after another, and the table's song.
// A tile's name, such as "kj_a3_59", holds its two operands and its place in the reading order.
#pragma once

#include "app/com/utils/utils_math/SoundMerge.h"
#include "app/core/Math_core/AbstractGUI.h"
#include "app/module_Math/operationModule/SpokenWords.h"

namespace app::module_Math::operationModule::koujue {

class AbstractKouJue : public core::Math_core::AbstractGUI {
 public:
  using AbstractGUI::AbstractGUI;

  static constexpr const char* KOUJUESONG_ID = "$koujueSong";
  /// Automatic and manual.
  enum class PlayMode { PLAYMODE_ZIDONG, PLAYMODE_SHOUDONG };

 protected:
  struct Operands {
    int a;
    int b;
  };

  /// Writes every tile's text.
  virtual void AbstractShowText() = 0;
  /// The speech of the selected tile.
  virtual std::unique_ptr<SoundMerge> getTileSound() = 0;

  /// Queues the movie and the song of the table `name`, and the words that it speaks.
  void addTable(const std::string& name, const Words& words);
  void writeTiles(std::string_view sign, const std::function<int(int, int)>& result);
  Operands selected() const { return operandsOf(*_fo); }
  std::unique_ptr<SoundMerge> speech(const Words& words);

 private:
  static Operands operandsOf(const DisplayObject& tile);

  void AbstractControl() override;
  void hover(PointerEvent& event, int frame);
  void onClick(PointerEvent& event);
  void select(Clip& tile);
  void showSelected();
  void readCurrentTile();
  void onSpeechEnd();
  void setPlayMode(PlayMode mode);
  void stopSounds();
  std::vector<Clip*> tiles() const;

  /// The selected tile.
  Ptr<Clip> _fo;
  std::unique_ptr<SoundMerge> _tileSound;
  SoundUnit _kjSound;
  int _currentTileID = 1;
  PlayMode _currentPlayMode = PlayMode::PLAYMODE_SHOUDONG;
};

}  // namespace app::module_Math::operationModule::koujue
