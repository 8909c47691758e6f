// The fixture for tests that play the games of the park, as a child who has logged in.
#pragma once

#include "drive/GamePlayer.h"
#include "support/Journey.h"

namespace support {

using drive::GamePlayer;

class GameJourney : public Journey {
 protected:
  static constexpr auto wrongly = GamePlayer::Try::Wrong;

  explicit GameJourney(Size size = {1280, 800}) : Journey({.size = size}) { login(3, 4); }

  /// Enters the game and starts it, with the play button or at a difficulty.
  GamePlayer begin(int game, const std::string& difficulty = {}) {
    GamePlayer player(*this, game);
    player.tap(difficulty.empty() ? "gameStart_mc/play_btn" : "gameStart_mc/ndxz_btn");
    if (!difficulty.empty()) {
      player.tap("ndxz_mc/" + difficulty);
    }
    return player;
  }

  static void pauseAndLeave(GamePlayer& player) {
    player.tap("exit_btn");
    player.tap("zttc_mc/exit_btn");
  }

  /// The `Data` of the requests to an address that ends so, since the last asking.
  std::vector<Json> posted(std::string_view call) {
    std::vector<Json> found;
    for (const auto& [path, body] : sent()) {
      if (path.ends_with(call)) {
        found.push_back(field(parseJson(body).value(), "Data"));
      }
    }
    return found;
  }
};

}  // namespace support
