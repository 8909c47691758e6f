// Sits the exam paper that is on screen, by touch.
#pragma once

#include "app/module_Math/examModule/Paper.h"
#include "drive/Driver.h"

namespace drive {

class ExamPlayer {
 public:
  /// Opens the paper.
  ExamPlayer(Driver& driver, int number);

  void answerAll();
  void fill(TextField& field, const std::string& text);
  /// Scrolls the sheet until the object is in the middle of the view, or as near as can be.
  void scrollTo(DisplayObject& object) { scrollTo(object, object); }
  void scrollTo(DisplayObject& upper, DisplayObject& lower);
  /// Waits for the result popup.
  void handIn();

  app::module_Math::examModule::Paper paper;

 private:
  void tap(DisplayObject& object);

  Driver& _driver;
};

}  // namespace drive
