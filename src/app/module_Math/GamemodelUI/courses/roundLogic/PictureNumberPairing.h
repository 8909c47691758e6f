// The child selects a picture (a button "t" and a number) and a number card ("s" and a number), in
// either order, and the pair is judged. The five number cards are shuffled in every round. A card
// that the movie lacks, or whose button it lacks, is left out, and with it a round, so that every
// round can still be answered right; an outline or a tick that it lacks is not shown.
#pragma once

#include "app/module_Math/GamemodelUI/courses/roundLogic/CoursePractice.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

class PictureNumberPairing : public CoursePractice {
 protected:
  struct PictureCard {
    /// How many things it shows.
    int count;
    // Both hidden on frame 1 and shown on frame 2; either may be missing.
    Ptr<Clip> outline;
    Ptr<Clip> tick;
    Ptr<DisplayObject> button;
  };

  PictureNumberPairing(PracticeFiles files, Prompts prompts, int firstNumber)
      : CoursePractice(files, std::move(prompts)), _firstNumber(firstNumber) {}

  void AbstractPracticeInit() override;
  /// Sets up the picture whose children bear that number in their names; none when the movie
  /// lacks it.
  virtual std::optional<PictureCard> preparePicture(int number) = 0;

 private:
  static constexpr int cardCount = 5;

  void AbstractPracticeStart() final;
  void AbstractClickEvent(PointerEvent& event) final;
  void selectPicture(const PictureCard* picture);
  void selectNumber(Ptr<Clip> card);
  void judgePair();
  static void show(Clip* mark, int frame);

  int _firstNumber;
  Ptr<Clip> _effect;
  std::vector<PictureCard> _pictures;
  std::vector<Ptr<Clip>> _numberCards;
  const PictureCard* _selectedPicture = nullptr;
  Ptr<Clip> _selectedNumber;
};

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
