/*
 * Lets a picture and a number card be chosen in either order and judges them once both are
 * selected. The initial step collects the usable pictures and cards, and each round deals new
 * frames to the cards. The selection is shared by the click functions and cleared after every
 * judged pair, right or wrong.
 */
#include "app/module_Math/GamemodelUI/courses/roundLogic/PictureNumberPairing.h"

#include "facts/com/utils/UtilRandom.h"

namespace app::module_Math::GamemodelUI::courses {
inline namespace roundLogic {

void PictureNumberPairing::AbstractPracticeInit() {
  prepareRounds(cardCount);
  _effect = feedback();
  // `_selectedPicture` points into `_pictures`, so it is dropped before that vector is cleared.
  // The vector is filled only here, which keeps later pointers valid during the rounds.
  _selectedPicture = nullptr;
  _selectedNumber = nullptr;
  _pictures.clear();
  _numberCards.clear();
  for (int number = _firstNumber; number < _firstNumber + cardCount; ++number) {
    if (auto picture = preparePicture(number)) {
      // `judgePair` turns off the button of a matched picture, so a new start has to turn it on
      // again.
      picture->button->setTouchable(true);
      show(picture->outline.get(), 1);
      show(picture->tick.get(), 1);
      _pictures.push_back(std::move(*picture));
    }
    const std::string name = concat("sz", number);
    if (Ptr<Clip> card = sharedPart(name);
        card && partOf<DisplayObject>(concat(name, "/s", number))) {
      // A card is kept only if it also has its button, such as "sz3/s3"; the outline `kuang` may
      // be absent.
      show(partOf(concat(name, "/kuang")), 1);
      _numberCards.push_back(std::move(card));
    }
  }
  // A picture that was paired right is out, so there are no more rounds than pairs.
  _totalRoundNum = static_cast<int>(std::min(_pictures.size(), _numberCards.size()));
  if (_totalRoundNum == 0) {
    throw ContentError(concat(_ui->name(), " has no pair to make"));
  }
  announce(_prompts.front());
}

void PictureNumberPairing::AbstractPracticeStart() {
  // Each dealt frame leaves the list, so no two cards show the same frame in a round.
  std::vector<int> frames = numbersFrom(1, cardCount);
  for (const auto& card : _numberCards) {
    card->stopAt(UtilHelp::takeRandom(frames));
  }
}

void PictureNumberPairing::show(Clip* mark, int frame) {
  if (mark) {
    mark->stopAt(frame);
  }
}

void PictureNumberPairing::AbstractClickEvent(PointerEvent& event) {
  const auto picture = std::ranges::find_if(
      _pictures, [&](const PictureCard& card) { return card.button.get() == &event.object(); });
  if (picture != _pictures.end()) {
    selectPicture(&*picture);
  } else if (numberIn(event.object(), "s")) {
    // The number in the button's name only marks it as a card button. The value comes from the
    // frame of the clip around it.
    selectNumber(share(holderOf(event.object())));
  }
  if (_selectedPicture && _selectedNumber) {
    judgePair();
  }
}

void PictureNumberPairing::selectPicture(const PictureCard* picture) {
  if (_selectedPicture) {
    // The old outline is reset before the new one is set, so pressing the same picture again
    // leaves it outlined. Null just clears the selection.
    show(_selectedPicture->outline.get(), 1);
  }
  _selectedPicture = picture;
  if (picture) {
    show(picture->outline.get(), 2);
  }
}

void PictureNumberPairing::selectNumber(Ptr<Clip> card) {
  if (_selectedNumber) {
    show(_selectedNumber->find<Clip>("kuang"), 1);
  }
  _selectedNumber = std::move(card);
  if (_selectedNumber) {
    show(_selectedNumber->find<Clip>("kuang"), 2);
  }
}

void PictureNumberPairing::judgePair() {
  // Frame 1 stands for `_firstNumber`: if that is 6, a card on frame 3 means 6 + 3 - 1 = 8.
  const bool isRight = _selectedPicture->count == _firstNumber + _selectedNumber->frame() - 1;
  if (isRight) {
    show(_selectedPicture->tick.get(), 2);
    // Only the picture is taken out; the number cards stay in use and get new frames in the next
    // round.
    _selectedPicture->button->setTouchable(false);
  }
  judge(isRight, _effect.get());
  selectPicture(nullptr);
  selectNumber(nullptr);
}

}  // namespace roundLogic
}  // namespace app::module_Math::GamemodelUI::courses
