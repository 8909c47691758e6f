// Writes the server's replies onto a game's result panel and ranking board.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Json.h"
#include "platform/movie/Clip.h"

namespace app::module_Math::gameModule {

/// Without a reply, the panel shows the score alone.
void fillResult(Clip& panel, int score, const std::optional<Json>& reply);
/// Shows one row for each entry of `toplist` and hides the others.
void fillRanking(Clip& board, int page, const Json& toplist);

}  // namespace app::module_Math::gameModule
