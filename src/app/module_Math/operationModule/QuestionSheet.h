// The twenty questions of a worksheet in two columns, with their answer boxes, marks and answers.
#pragma once

#include "facts/Namespaces.h"
#include "facts/module_Math/operationModule/WorksheetTopic.h"
#include "platform/display/TextField.h"
#include "platform/movie/Movie.h"

namespace app::module_Math::operationModule {

/// A box that only the keypad writes into, as high as a fingertip needs. It takes near misses too,
/// up to half the way to the next row.
class AnswerBox final : public TextField {
 public:
  AnswerBox();
  bool covers(Point point) const override;
};

class QuestionSheet final : public Container {
 public:
  static constexpr double fontSize = 23;
  static constexpr const char* fontStyle = "宋体";
  static constexpr double rowSpacing = 30;
  static constexpr double twoColStartX = 576;
  /// A fingertip's size: the box is this high, and a row this high with the gap below it.
  static constexpr double boxHeight = 64;
  static constexpr double rowPitch = boxHeight + 16;

  /// The marks come from `movie`.
  QuestionSheet(const TopicInfo& topicInfo, const Movie& movie);

  /// Marks every question, reveals the answers of the wrong ones and gives the score.
  int mark();
  /// The same questions for paper, with brackets to write in.
  Ptr<Container> makePrintSheet() const;

 private:
  struct Record {
    /// As it is printed.
    std::string topic;
    double answer = 0;
    std::optional<double> remainder;
    // Parts of this sheet.
    AnswerBox* answerBox = nullptr;
    AnswerBox* remainderBox = nullptr;
    Ptr<Clip> dc;
    TextField* tiptext = nullptr;
  };

  void addQuestion(const SheetQuestion& question, const Ptr<Clip>& dc);

  std::vector<Record> _results;
};

}  // namespace app::module_Math::operationModule
