/*
 * Opens an exam paper, keeps the expected answers from the XML that the server sends for it, and
 * enters them by touch. The constructor pairs that XML with the clips on screen in `paper`, which
 * the answering methods then walk through. Taps on the sheet scroll their target into view first,
 * while the key buttons and the hand-in button are tapped where they stand.
 */
#include "drive/ExamPlayer.h"

#include "facts/module_Math/Keypad.h"
#include "facts/module_Math/examModule/ExamFacts.h"
#include "platform/base/Text.h"

namespace drive {

using namespace app::module_Math::examModule;

ExamPlayer::ExamPlayer(Driver& driver, int number) : _driver(driver) {
  Xml document;
  const auto earlier = driver.tamper;
  // This hook refers to the local `document`, so the earlier one is put back as soon as the screen
  // is open.
  driver.tamper = [&](const Request&, Response& response) {
    if (response.body.starts_with("<Paper>")) {
      document = parseXml(response.body);
    }
    return Millis{0};
  };
  driver.open("ExamUI", number);
  driver.tamper = earlier;
  if (!document) {
    throw DriveError(concat("paper ", number, " did not arrive"));
  }
  paper = Paper::read(document, driver.get<Clip>("paper1"));
}

// Each stroke starts at mid-height and moves at most 45% of the view's height, so the finger stays
// inside. With a view from 0 to 400 and the target's centre at 700, the wanted move of -500 is cut
// to -180: from 200 to 20. Gives up silently after 16 strokes.
void ExamPlayer::scrollTo(DisplayObject& upper, DisplayObject& lower) {
  const auto extent = [&] {
    Rect both = upper.stageBounds();
    both.height = lower.stageBounds().bottom() - both.y;
    return both;
  };
  const Rect view = _driver.get("paper_sp").stageBounds();
  const double reach = view.height * 0.45;
  for (int stroke = 0; stroke < 16 && !view.contains(extent()); ++stroke) {
    const Point from{view.x + 4, view.centre().y};
    const Point to = from + Point{0, std::clamp(from.y - extent().centre().y, -reach, reach)};
    _driver.press(from);
    _driver.move({from.x, (from.y + to.y) / 2});
    _driver.move(to);
    // A slow stroke, so that the sheet glides on only a little.
    _driver.wait(300);
    _driver.release(to);
    // Lets the glide run out before the bounds are measured again.
    _driver.wait(1500);
  }
}

void ExamPlayer::tap(DisplayObject& object) {
  scrollTo(object);
  _driver.tap(object);
}

// Looks up one byte at a time, so only single-byte characters can match a key.
void ExamPlayer::fill(TextField& field, const std::string& text) {
  tap(field);
  for (const char character : text) {
    const auto key = std::ranges::find(examKeys, std::string_view(&character, 1), &ExamKey::types);
    if (key == std::end(examKeys)) {
      throw DriveError("the keys cannot type " + text);
    }
    _driver.tap(concat(key->word, app::module_Math::keypad::suffix));
  }
}

void ExamPlayer::answerAll() {
  for (const Paper::Blank& blank : paper.blanks) {
    fill(*blank.field, blank.answer);
  }
  for (const Paper::Links& group : paper.links) {
    for (const auto& row : group.rows) {
      tap(*row.left);
      tap(*row.right);
    }
  }
  for (const Paper::Choice& choice : paper.choices) {
    tap(*choice.options[choice.destIndex]);
  }
  for (const Paper::Box& group : paper.boxes) {
    for (const auto& [clip, belongsInBox] : group.objects) {
      if (belongsInBox) {
        // A drag cannot scroll on its way, so both ends must be in view together; the object is
        // taken to lie above the box.
        scrollTo(*clip, *group.box);
        _driver.drag(clip->stageBounds().centre(), group.box->stageBounds().centre());
      }
    }
  }
}

void ExamPlayer::handIn() {
  _driver.tap("jiaojuan_btn");
  _driver.waitFor("closed_btn");
}

}  // namespace drive
