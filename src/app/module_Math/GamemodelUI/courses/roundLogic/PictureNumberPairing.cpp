#include "app/module_Math/GamemodelUI/courses/roundLogic/PictureNumberPairing.h"

#include "app/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void PictureNumberPairing::AbstractPracticeInit() {
  prepareRounds(cardCount);
  addScriptToEffect(effect());
  _selectedPicture = nullptr;
  _selectedNumber = nullptr;
  _pictures.clear();
  for (int number = _firstNumber; number < _firstNumber + cardCount; ++number) {
    const PictureCard& picture = _pictures.emplace_back(preparePicture(number));
    picture.button->setTouchable(true);
    picture.outline->stopAt(1);
    picture.tick->stopAt(1);
    _ui->clip(concat("sz", number, "/kuang")).stopAt(1);
  }
  announce(_prompts.front());
}

void PictureNumberPairing::AbstractPracticeStart() {
  std::vector<int> frames = numbersFrom(1, cardCount);
  for (int number = _firstNumber; !frames.empty(); ++number) {
    _ui->clip(concat("sz", number)).stopAt(UtilHelp::takeRandom(frames));
  }
}

void PictureNumberPairing::AbstractClickEvent(PointerEvent& event) {
  const auto picture = std::ranges::find_if(
      _pictures, [&](const PictureCard& card) { return card.button.get() == &event.object(); });
  if (picture != _pictures.end()) {
    selectPicture(&*picture);
  } else if (numberIn(event.object(), "s")) {
    selectNumber(share(holderOf(event.object())));
  }
  if (_selectedPicture && _selectedNumber) {
    judgePair();
  }
}

void PictureNumberPairing::selectPicture(const PictureCard* picture) {
  if (_selectedPicture) {
    _selectedPicture->outline->stopAt(1);
  }
  _selectedPicture = picture;
  if (picture) {
    picture->outline->stopAt(2);
  }
}

void PictureNumberPairing::selectNumber(Ptr<Clip> card) {
  if (_selectedNumber) {
    _selectedNumber->clip("kuang").stopAt(1);
  }
  _selectedNumber = std::move(card);
  if (_selectedNumber) {
    _selectedNumber->clip("kuang").stopAt(2);
  }
}

void PictureNumberPairing::judgePair() {
  const bool isRight = _selectedPicture->count == _firstNumber + _selectedNumber->frame() - 1;
  if (isRight) {
    _selectedPicture->tick->stopAt(2);
    _selectedPicture->button->setTouchable(false);
  }
  judge(isRight, effect());
  selectPicture(nullptr);
  selectNumber(nullptr);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
