// What the three generated practices share: five rounds of four options. A course with a question
// generator asks its questions as text; a later one shows the rounds of its picture movie.
#pragma once

#include "app/module_Math/GamemodelUI/courses/AbstractPractice.h"

namespace app::module_Math::GamemodelUI::newCourses {

class ArithmeticPractice : public courses::AbstractPractice {
 protected:
  static constexpr int optionCount = 4;

  /// `number` is 1 to 3.
  ArithmeticPractice(int id, int number) : _id(id), _number(number) {}

  /// Brings the scene to rest for a new round.
  virtual void resetScene() = 0;
  /// The scene's own answer to a press on an option.
  virtual void react(int option, bool isRight) = 0;

  // Options count from 1.
  Clip& optionButton(int option) const { return _ui->clip(concat("mc", option)); }
  /// The option's text, or the holder of its picture.
  DisplayObject& optionDisplay(int option) const;
  void rewindOptionButtons();
  void stopEveryClip();

 private:
  void AbstractAdd() final;
  void AbstractPracticeInit() final;
  void AbstractPracticeStart() final;
  void AbstractClickEvent(PointerEvent& event) final;

  bool showsPictures() const;
  std::string pictureMovieId() const { return concat("MC", _id); }
  /// Holder 0 is the question's.
  Container& holder(int index) const { return _ui->child<Container>(concat("con", index)); }
  TextField& optionText(int option) const { return _ui->text(concat("da", option, "_txt")); }
  void askQuestion();
  void showPictures();

  int _id;
  int _number;
  Ptr<Movie> _mc;
  /// The option that is right in this round.
  int _answer = 0;
};

}  // namespace app::module_Math::GamemodelUI::newCourses
