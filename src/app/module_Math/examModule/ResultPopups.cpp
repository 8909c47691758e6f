/*
 * Fills the popups that end a paper, for full marks and for a lower score. Each queues its movie
 * and sound in `AbstractAdd`, and `present` then relies on both being loaded. The popup for full
 * marks goes on to a second round of loading, which brings the rank.
 */
#include "app/module_Math/examModule/ResultPopups.h"

#include "app/com/data/CmdRequset_Math.h"
#include "platform/base/Text.h"
#include "platform/display/TextField.h"

namespace app::module_Math::examModule {

void ResultPopup::present(const std::string& soundId) {
  _sound = SoundUnit(_loader->getSound(soundId));
  _sound.play();
  _ui->text("time_txt").setText(_timeText);
  addEvent(_ui->child("closed_btn"), events::click, &ResultPopup::closePopup);
}

// Serves the close button and a failed load alike, so the listener hears `BTN_CLOSE` in both
// cases, after the popup has closed.
void ResultPopup::closePopup() {
  _sound.stop();
  close();
  raise(BTN_CLOSE);
}

void Pass_ui::AbstractAdd() {
  addScreenMovie("/examModule/pass");
  addSound("/examPass", "examPassSound");
  // Its reply is not read.
  _loader->LibAdd(CmdRequset_Math::sendExamTime(_id, _time), {{}, ItemType::Text});
}

void Pass_ui::AbstractIndeControl() {
  present("examPassSound");
  // Asked only now, so that the rank counts the time just sent.
  _loader->LibAdd(CmdRequset_Math::getExamRank(_id), {"examRank_xml", ItemType::Xml});
  _loader->LibStart([this] { showRank(); }, false);
}

void Pass_ui::showRank() {
  constexpr int lastShownRank = 10000;
  const Xml reply = _loader->getXML("examRank_xml");
  // A missing reply and a `Rank` that is no number both leave this empty, and the text for no rank
  // stays. Rank 10000 is still shown as a number; 10001 becomes "10000名以后".
  const auto rank =
      reply ? parseInteger(reply->document_element().child_value("Rank")) : std::nullopt;
  std::string text = "暂无排名";
  if (rank) {
    text = *rank > lastShownRank ? "10000名以后" : concat("第", *rank, "名");
  }
  _ui->text("rank_txt").setText(text);
}

void Fail_ui::AbstractAdd() {
  addScreenMovie("/examModule/fail");
  addSound("/examFail", "examFailSound");
}

void Fail_ui::AbstractIndeControl() {
  present("examFailSound");
  _ui->text("scores_txt").setText(concat(_score, "分"));
}

}  // namespace app::module_Math::examModule
