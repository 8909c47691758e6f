/*
 * Builds the sheet's questions in order and keeps one record for each, which ties the expected
 * answer to its boxes, its mark clip and its hidden solution. The constructor fills the records;
 * mark() and makePrintSheet() only read them, so a record's place in the list is also its
 * question's place on the screen and on paper. The plain pointers in a record are to children of
 * this sheet and hold only while those stay in it.
 */
#include "app/module_Math/operationModule/QuestionSheet.h"

namespace app::module_Math::operationModule {

namespace {

constexpr int questionCount = 20;
constexpr int columns = 2;
constexpr int pointsEach = 5;
constexpr const char* remainderDots = "……";
constexpr Color answerColor = 0x0000FF;

TextFormat sheetFormat(Color color = 0x000000) {
  return {.font = QuestionSheet::fontStyle, .size = QuestionSheet::fontSize, .color = color};
}

/// An empty box is no number, so it is wrong also where the answer is 0. A decimal answer is the
/// double nearest to its digits, as is the number typed, so the two compare exactly.
bool holds(const TextField& box, double expected) {
  return parseNumber(box.text()) == expected;
}

}  // namespace

AnswerBox::AnswerBox()
    : TextField({}, sheetFormat(),
                {.size = {3 * QuestionSheet::fontSize, QuestionSheet::boxHeight},
                 .verticalAlign = VerticalAlign::Middle,
                 .shrinks = true,
                 .border = Color{0x4A3728},
                 .background = Color{0xFFFFFF}}) {
  setTouchable(true);
  setPartOfParent(false);
}

bool AnswerBox::covers(Point point) const {
  // A pitch of 80 and a height of 64 give 8 units of reach, so the areas of two boxes one above
  // the other meet halfway and do not overlap.
  return localBounds()
      .grown((QuestionSheet::rowPitch - QuestionSheet::boxHeight) / 2)
      .contains(point);
}

QuestionSheet::QuestionSheet(const TopicInfo& topicInfo, const Movie& movie) {
  setName("sheet");
  for (int index = 0; index < questionCount; ++index) {
    addQuestion(drawQuestion(topicInfo), movie.make("DC"));
  }
}

void QuestionSheet::addQuestion(const SheetQuestion& question, const Ptr<Clip>& dc) {
  const int index = static_cast<int>(_results.size());
  const int number = index + 1;
  // Filled row by row: index 5 is question 6, in row 2 and column 1, at x 576 and y 160.
  const int row = index / columns;
  Point at{index % columns * twoColStartX, row * rowPitch};
  // The texts stand in the middle of the row, beside the boxes.
  const double textTop = (boxHeight - measureText("0", sheetFormat()).height) / 2;
  // Both helpers move `at` to the right as they add a part, so the order of the calls is the order
  // on the line.
  const auto addText = [&](const char* name, const std::string& text, double gap,
                           Color color = 0x000000) -> TextField& {
    auto& field = add<TextField>(text, sheetFormat(color));
    field.setName(concat(name, number));
    field.setTouchable(false);
    field.setPosition(at + Point{0, textTop});
    at.x += field.textWidth() + gap;
    return field;
  };
  const auto addBox = [&](const char* name) {
    auto& box = add<AnswerBox>();
    box.setName(concat(name, number));
    box.setPosition(at);
    at.x += box.width();
    return &box;
  };

  Record record{concat('(', number, ")  ", question.formula, "=(     )"), question.answer,
                question.remainder};
  // Grows along with the boxes: an answer of 3 with a remainder of 2 reads 3……2.
  std::string solution = numberText(question.answer);
  addText("question", concat('(', number, number < 10 ? ")   " : ")  ", question.formula, '='), 5);
  record.answerBox = addBox("answerBox");
  if (question.remainder) {
    addText("dots", remainderDots, 4);
    record.remainderBox = addBox("remainderBox");
    solution += concat(remainderDots, *question.remainder);
  }
  // The mark starts at the lower right corner of the last box; the solution follows 25 units
  // further on and stays hidden until mark() finds the question wrong.
  record.dc = dc;
  dc->setName(concat("dc", number));
  dc->setInput(false);
  dc->setPosition(at + Point{0, record.answerBox->height()});
  addChild(dc);
  at.x += 25;
  record.tiptext = &addText("tiptext", solution, 0, answerColor);
  record.tiptext->setVisible(false);
  _results.push_back(std::move(record));
}

int QuestionSheet::mark() {
  int score = 0;
  for (const Record& record : _results) {
    // The remainder's box is null where the question has no remainder, so the record is asked
    // first. Both numbers must be right for the five points; there are none for half an answer.
    const bool isRight = holds(*record.answerBox, record.answer) &&
                         (!record.remainder || holds(*record.remainderBox, *record.remainder));
    record.dc->stopAt(isRight ? 2 : 3);
    record.tiptext->setVisible(!isRight);
    score += isRight ? pointsEach : 0;
  }
  return score;
}

Ptr<Container> QuestionSheet::makePrintSheet() const {
  constexpr double secondColumn = 148.5;
  constexpr double rowGap = 21;
  // The face's blanks are narrow: the spacing leaves room for a pencil between the brackets.
  const TextFormat format{.font = fontStyle, .size = 6, .letterSpacing = 0.7};
  auto sheet = std::make_shared<Container>();
  sheet->setName("printSheet");
  for (int index = 0; const Record& record : _results) {
    auto& line = sheet->add<TextField>(record.topic, format);
    const int row = index / columns;
    line.setPosition({index % columns * secondColumn, row * (line.textHeight() + rowGap)});
    // The index rises only here, after the position has used it: the first line stands in column 0
    // and is named topic1.
    line.setName(concat("topic", ++index));
  }
  return sheet;
}

}  // namespace app::module_Math::operationModule
