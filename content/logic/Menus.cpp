// The logic module's own screen, the level menus of its games, and their result.
#include "drills/Pieces.h"
#include "logic/LogicGames.h"

namespace kit::logic {
namespace {

using drills::card;
using drills::cellOf;
using drills::rainbowAt;

// The entry at index n - 1 belongs to game n. The length of this list also decides how many game
// cards and level menus are made.
constexpr const char* titles[] = {"接着排", "找相同", "七巧板", "找影子"};

/// A glimpse of the game, about 280 by 160.
Art emblem(int game, int level) {
  // Drawn around the origin, so that the module screen and the level menus can both set it on
  // their cards.
  Art art;
  if (game == 1) {
    const std::vector<const char*> rows[] = {{"red-apple", "banana", "red-apple"},
                                             {"cat-face", "dog-face", "frog"},
                                             {"up-arrow", "right-arrow", "down-arrow"}};
    // The three pictures take the first three of four cells, and the question mark below takes the
    // fourth.
    for (int index = 0; const char* name : rows[level - 1]) {
      art.add(picture(name, 70), cellOf(index++, 4, 4, {}, {72, 0}));
    }
    art.text("?", cellOf(3, 4, 4, {}, {72, 0}), 76, colors::orange, Face::Bold);
  } else if (game == 2) {
    art.rect(Rect::around({}, {270, 140}), Style(colors::white).outlined(colors::orange, 8), 20);
    for (int index = 0; const char* name : {"teddy-bear", "soccer-ball", "rocket"}) {
      // The factor is zero on level 1, so everything stands upright. On level 2 the three pictures
      // turn by -40, 30 and 100 degrees.
      art.add(picture(name, 76).turned((level - 1) * (index * 70 - 40)),
              cellOf(index, 3, 3, {}, {82, 0}));
      ++index;
    }
  } else if (game == 3) {
    art = tangramSample(level).fitted({270, 170});
  } else {
    // The turn is applied before the silhouette is taken, so the picture and its shadow lean
    // alike: not at all on level 1, by 25 degrees on level 2.
    const Art thing = picture(level == 1 ? "elephant" : "giraffe", 130).turned((level - 1) * 25);
    art.add(thing, {-72, 0}).add(thing.silhouette(colors::ink), {72, 0});
  }
  return art;
}

Movie menuScreen(const std::string& title, Backdrop place) {
  Movie movie;
  movie.add(backdrop(place));
  addTitle(movie, title);
  addLeaveButton(movie);
  movie.add(livingMascot(Mood::Pointing, 190), {88, 740}).passive();
  return movie;
}

Movie moduleScreen() {
  constexpr Size cardSize{336, 276};
  // Five cards in two rows: indices 0 to 2 go above, and 3 and 4 below, counted afresh as 0 and 1
  // so that the shorter row gets its own centring.
  const auto place = [](int index) {
    constexpr Size pitch{360, 0};
    return index < 3 ? cellOf(index, 3, 3, {712, 300}, pitch)
                     : cellOf(index - 3, 2, 2, {712, 610}, pitch);
  };
  Movie movie = menuScreen("逻辑训练", Backdrop::Sky);
  const Art numbers = Art().text("2  4  6  ?", {}, 64, colors::ink, Face::Bold);
  // The pattern puzzle has no game number. It takes place 0 and the first colour by hand, and the
  // games follow with 1 to 4 for both.
  movie.add("guilv_btn", card("找规律", numbers, cardSize, rainbowAt(0)), place(0));
  for (int game = 1; const char* title : titles) {
    movie.add(concat("logicGame", game, "_btn"),
              card(title, emblem(game, 1), cardSize, rainbowAt(game)), place(game));
    ++game;
  }
  return movie;
}

Movie levelMenu(int game) {
  // These names and the rows in `emblem` hold three entries, so the facts of a game may give it at
  // most three levels.
  constexpr const char* names[] = {"第一关", "第二关", "第三关"};
  const int levels = factsOf(game).levels;
  Movie movie = menuScreen(concat(titles[game - 1], "：选一关吧！"), Backdrop::Meadow);
  for (int level = 1; level <= levels; ++level) {
    // The picture moves up by 50 to make room for the stars below it, one for level 1 and up to
    // three for level 3.
    Art face = emblem(game, level).moved({0, -50});
    for (int star = 0; star < level; ++star) {
      face.add(picture("star", 72), cellOf(star, level, level, {0, 106}, {78, 0}));
    }
    // Three cards centre on 712 and stand at 348, 712 and 1076. Two centre on 640 and stand at 458
    // and 822. With a pitch of 364 and a width of 336, neighbours are 28 apart.
    movie.add(concat("level", level, "_btn"),
              card(names[level - 1], face, {336, 410}, rainbowAt(level)),
              cellOf(level - 1, levels, levels, {levels == 2 ? 640 : 712, 430}, {364, 0}));
  }
  return movie;
}

Movie result() {
  constexpr Rect sheet{270, 160, 740, 520};
  // Centred on the sheet's upper edge, so half of the ribbon, 40, rises above the sheet. A radius
  // of half its height makes its ends round.
  constexpr Rect ribbon = Rect::around({sheet.centre().x, sheet.y}, {320, 80});
  constexpr Size key{290, 104};
  Movie movie;
  // The dimming covers the whole board and has to come first, or it would darken the sheet and the
  // buttons too.
  movie.add(Art().rect(board, drills::dimming));
  movie.add(panel(sheet).add(panel(ribbon, colors::orange, ribbon.height / 2)));
  movie.add(Text("完成啦！", ribbon, 42, colors::white));
  movie.add(livingMascot(Mood::Cheering), {425, 495});
  // Draws one white box with its caption in the left 120 and the value in the rest, 270 of a width
  // of 390. The value field starts out empty and is found by its name.
  const auto addFigure = [&](const char* name, const char* caption, Rect box, double size) {
    constexpr double captionWidth = 120;
    movie.add(Art().rect(box, colors::white, 24));
    movie.add(Text(caption, {box.x, box.y, captionWidth, box.height}, 32, colors::ink));
    movie.add(name, Text("", {box.x + captionWidth, box.y, box.width - captionWidth, box.height},
                         size, colors::orange, Face::Bold));
  };
  addFigure("score_txt", "得分", {580, 236, 390, 150}, 96);
  addFigure("time_txt", "用时", {580, 404, 390, 96}, 46);
  movie.add("exit_btn", labelButton("返回", key, colors::orange, "house"), {475, 596});
  movie.add("playAgain_btn", labelButton("再玩一次", key, colors::green, "play-button"),
            {805, 596});
  return movie;
}

const Recipe recipe("logic/menus", [](Site& site) {
  site.movie(moduleRoot + "/logicModule/logicModule", moduleScreen());
  for (int game = 1; game <= std::ssize(titles); ++game) {
    site.movie(moduleRoot + factsOf(game).folder() + "/logicGameMenu", levelMenu(game));
  }
  site.movie(moduleRoot + "/logicModule/logicGames/gameOver", result());
  // Only the first entry spells out std::pair. The list takes its type from that one, with the
  // name as a plain pointer, so the names may differ in length.
  for (const auto& [name, sound] : {std::pair{"right", Effect::Right},
                                    {"right2", Effect::Sparkle},
                                    {"wrong", Effect::Wrong},
                                    {"gameOver", Effect::Fanfare}}) {
    site.sound(concat(libraryRoot, "/mp3/logicGames/", name, ".mp3"), effect(sound));
  }
});

}  // namespace
}  // namespace kit::logic
