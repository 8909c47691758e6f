#include "drive/ExamPlayer.h"

#include "app/module_Math/Keypad.h"
#include "app/module_Math/examModule/ExamFacts.h"
#include "platform/base/Text.h"

namespace drive {

using namespace app::module_Math::examModule;

ExamPlayer::ExamPlayer(Driver& driver, int number) : _driver(driver) {
  Xml document;
  const auto earlier = driver.tamper;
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

void ExamPlayer::scrollTo(DisplayObject& object) {
  const Rect view = _driver.get("paper_sp").stageBounds();
  const double reach = view.height * 0.45;
  for (int stroke = 0; stroke < 8 && !view.contains(object.stageBounds()); ++stroke) {
    const Point from{view.x + 4, view.centre().y};
    const Point to =
        from + Point{0, std::clamp(from.y - object.stageBounds().centre().y, -reach, reach)};
    _driver.press(from);
    _driver.move({from.x, (from.y + to.y) / 2});
    _driver.move(to);
    // Held still, so that the sheet does not glide on.
    _driver.wait(300);
    _driver.release(to);
    _driver.wait(500);
  }
}

void ExamPlayer::tap(DisplayObject& object) {
  scrollTo(object);
  _driver.tap(object);
}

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
        scrollTo(*group.box);
        scrollTo(*clip);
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
