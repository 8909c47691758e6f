// What each logic game consists of, for the application and for its content.
#pragma once

#include "platform/base/Text.h"

namespace app::module_Math::logicModule::logicGames {

struct GameFacts {
  /// Of its two movies.
  std::string folder() const {
    return platform::concat("/logicModule/logicGames/logicGame", number);
  }

  int number;
  int levels;
  int rounds;
};

inline constexpr GameFacts gameFacts[] = {{1, 3, 10}, {2, 2, 10}, {3, 2, 5}, {4, 2, 10}};

constexpr GameFacts factsOf(int game) {
  return gameFacts[game - 1];
}

}  // namespace app::module_Math::logicModule::logicGames
