/*
 * Copies the fields of a JSON reply into the text fields and clips of two panels. The result panel
 * also picks one of three verdict animations, and the ranking board turns a page and a row into a
 * place.
 */
#include "app/module_Math/gameModule/GameReports.h"

#include "platform/base/Text.h"
#include "platform/display/TextField.h"

namespace app::module_Math::gameModule {
namespace {

constexpr int rowsPerPage = 10;

/// The first places have a medal each; the clip's last frame writes the place out.
void showPlace(Clip& clip, int place) {
  // In a clip of four frames, places 1 to 3 have a frame of their own, and from 4 on place_txt
  // shows the number.
  clip.stopAt(place);
  if (place >= clip.frameCount()) {
    clip.text("place_txt").setNumber(place);
  }
}

}  // namespace

void fillResult(Clip& panel, int score, const std::optional<Json>& reply) {
  const Json data = reply ? field(*reply, "Data") : Json();
  panel.text("fs_txt").setNumber(score);
  panel.text("cj_txt").setText(reply ? textOf(field(data, "Highscore")) : "—");
  panel.text("time_txt").setText(reply ? textOf(field(data, "Lasttime")) : "—");

  // The panel may still show the verdict of an earlier result, so all three are rewound before one
  // is played.
  for (const char* name : {"jr_mc", "pjl_mc", "wr_mc"}) {
    panel.clip(name).stopAt(1);
    panel.clip(name).clip("xg_mc").stopAt(1);
  }
  const std::string topinfo = textOf(field(data, "Topinfo"));
  // Any text but "1" and "2" ends at wr_mc.
  Clip& verdict = panel.clip(topinfo == "1" ? "jr_mc" : topinfo == "2" ? "pjl_mc" : "wr_mc");
  verdict.play();
  verdict.clip("xg_mc").play();
}

void fillRanking(Clip& board, int page, const Json& toplist) {
  for (int index = 0; index < rowsPerPage; ++index) {
    Clip& row = board.clip(concat('p', index, "_mc"));
    // The array test comes first, so the size counts only for a real list. With 7 entries, rows 0
    // to 6 show and 7 to 9 hide.
    row.setVisible(toplist.is_array() && index < std::ssize(toplist));
    if (row.isVisible()) {
      const Json& entry = toplist[index];
      // Row 4 of page 3 is place 2 * 10 + 4 + 1 = 25.
      showPlace(row.clip("place_mc"), (page - 1) * rowsPerPage + index + 1);
      row.text("nc").setText(textOf(field(entry, "Userbabyname")));
      // A score of 87.9 is written as 87, and one that yields no number as 0.
      row.text("cj").setNumber(std::trunc(numberOf(field(entry, "Score")).value_or(0)));
      row.text("rq").setText(textOf(field(entry, "Playtime")));
    }
  }
}

}  // namespace app::module_Math::gameModule
