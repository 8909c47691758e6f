/*
 * Drives a table whose tiles are clips of the screen movie and carry their facts in their names. A
 * tap and the automatic reading both go through select(), which marks the tile, starts the tip and
 * plays the speech. In automatic mode the end of a speech raises the tile number and selects the
 * next tile, until no tile has that number. The derived tables supply the texts and the words;
 * getTileSound() is called only after _fo is set, because selected() reads it.
 */
#include "app/module_Math/operationModule/koujue/AbstractKouJue.h"

namespace app::module_Math::operationModule::koujue {

namespace {

using enum AbstractKouJue::PlayMode;

constexpr int atRest = 1, underPointer = 2, chosen = 3;
// Positions in the name count from 0: "kj_a3_59" has its operands a and 3 at 3 and 4, and its
// order 59 from 6 on.
constexpr int operandsAt = 3, orderAt = 6;

Clip* asTile(DisplayObject& object) {
  return object.name().starts_with("kj") ? object.as<Clip>() : nullptr;
}

}  // namespace

void AbstractKouJue::addTable(const std::string& name, const Words& words) {
  addScreenMovie("/operationModule/" + name);
  addSound(concat('/', name, "KouJue"), KOUJUESONG_ID);
  queueWords(*_loader, words);
}

AbstractKouJue::Operands AbstractKouJue::operandsOf(const DisplayObject& tile) {
  const auto operand = [&](int position) {
    const std::string character = characters(tile.name(), position, 1);
    // Each operand has a single character, hence the "a" for 10. The test is for a number being
    // there, so an operand of 0 passes.
    if (const auto number = character == "a" ? 10 : parseInteger(character)) {
      return *number;
    }
    throw ContentError(concat("the tile ", tile.name(), " names no fact"));
  };
  return {operand(operandsAt), operand(operandsAt + 1)};
}

std::vector<Clip*> AbstractKouJue::tiles() const {
  std::vector<Clip*> found;
  for (const auto& child : _ui->clip("tileList_mc").children()) {
    if (Clip* tile = asTile(*child)) {
      found.push_back(tile);
    }
  }
  return found;
}

void AbstractKouJue::writeTiles(std::string_view sign, const std::function<int(int, int)>& result) {
  for (Clip* tile : tiles()) {
    const auto [a, b] = operandsOf(*tile);
    tile->text("txt").setText(concat(a, ' ', sign, ' ', b, " = ", result(a, b)));
  }
}

std::unique_ptr<SoundMerge> AbstractKouJue::speech(const Words& words) {
  return std::make_unique<SoundMerge>(*this, soundsOf(*_loader, words));
}

void AbstractKouJue::AbstractControl() {
  _kjSound = SoundUnit(_loader->getSound(KOUJUESONG_ID));
  for (Clip* tile : tiles()) {
    tile->setHandCursor(true);
    // The object of an event is then the tile itself and not its text, which asTile() would turn
    // down.
    tile->setChildrenTouchable(false);
  }
  AbstractShowText();
  Clip& list = _ui->clip("tileList_mc");
  addEvent(list, events::over, [this](PointerEvent& event) { hover(event, underPointer); });
  addEvent(list, events::out, [this](PointerEvent& event) { hover(event, atRest); });
  addEvent(*_ui, events::click, &AbstractKouJue::onClick);
  // select() only starts the tip clip; the text is written when the clip sends this event.
  addEvent(_ui->child("tip_mc"), EventType<>{"show"}, &AbstractKouJue::showSelected);
}

void AbstractKouJue::hover(PointerEvent& event, int frame) {
  // The selected tile keeps its chosen frame while the pointer passes over it.
  if (Clip* tile = asTile(event.object()); tile && tile != _fo.get()) {
    tile->stopAt(frame);
  }
}

void AbstractKouJue::onClick(PointerEvent& event) {
  const std::string& name = event.object().name();
  if (Clip* tile = asTile(event.object())) {
    select(*tile);
  } else if (name == "zd_btn") {
    setPlayMode(PLAYMODE_ZIDONG);
    _currentTileID = 1;
    readCurrentTile();
  } else if (name == "sd_btn") {
    setPlayMode(PLAYMODE_SHOUDONG);
  } else if (name == "sound_btn") {
    // Manual mode comes first, so that no further tile is read over the song.
    setPlayMode(PLAYMODE_SHOUDONG);
    stopSounds();
    _kjSound.play();
  } else if (name == "exit_btn") {
    stopSounds();
    exit();
  }
}

void AbstractKouJue::select(Clip& tile) {
  if (_fo) {
    _fo->stopAt(atRest);
  }
  _fo = share(tile);
  tile.stopAt(chosen);
  _ui->clip("tip_mc").playFrom(2);
  // Silences the song and the speech before, which is about to be replaced.
  stopSounds();
  _tileSound = getTileSound();
  // Set before play(), so that the end of even the shortest speech moves the reading on.
  _tileSound->setCallBack([this] { onSpeechEnd(); });
  _tileSound->play();
}

void AbstractKouJue::showSelected() {
  if (_fo) {
    _ui->text("tip_mc/wb_txt").setText(_fo->text("txt").text());
  }
}

void AbstractKouJue::readCurrentTile() {
  for (Clip* tile : tiles()) {
    // The order comes from the name, not from the tile's place among the children.
    if (parseInteger(characters(tile->name(), orderAt)) == _currentTileID) {
      select(*tile);
      return;
    }
  }
  // Reached after the last tile, and also at a gap in the numbering.
  setPlayMode(PLAYMODE_SHOUDONG);
}

void AbstractKouJue::onSpeechEnd() {
  if (_currentPlayMode == PLAYMODE_ZIDONG) {
    ++_currentTileID;
    readCurrentTile();
  }
}

void AbstractKouJue::setPlayMode(PlayMode mode) {
  _currentPlayMode = mode;
  // Tiles take no taps during the automatic reading, which a tap would cut short.
  _ui->clip("tileList_mc").setInput(mode == PLAYMODE_SHOUDONG);
  // A label names the mode that can be switched to.
  _ui->clip("playMode_mc").stopAt(mode == PLAYMODE_ZIDONG ? "sd" : "zd");
}

void AbstractKouJue::stopSounds() {
  if (_tileSound) {
    _tileSound->stop();
  }
  _kjSound.stop();
}

}  // namespace app::module_Math::operationModule::koujue
