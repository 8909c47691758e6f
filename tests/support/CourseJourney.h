// The fixture for journeys through a generated course: a child who reads the question and works it
// out.
#pragma once

#include "support/Formula.h"
#include "support/Journey.h"

namespace support {

class CourseJourney : public Journey {
 protected:
  using Journey::Journey;

  /// The options from 1 that answer the question on screen.
  std::vector<int> rightOptions() {
    const Evaluation question = evaluate(text("tm_txt"));
    std::string answer = question.value.text();
    if (contains(text("da1_txt"), "·")) {
      const auto dividend = question.numbers.at(0).numerator;
      const auto divisor = question.numbers.at(1).numerator;
      answer = concat(dividend / divisor, "······", dividend % divisor);
    }
    std::vector<int> options;
    for (int option = 1; option <= 4; ++option) {
      if (text(concat("da", option, "_txt")) == answer) {
        options.push_back(option);
      }
    }
    return options;
  }

  /// In a picture round, the option from 1 that holds the right picture, which is named "mc2".
  int rightPictureOption() {
    int option = 1;
    while (option < 4 && !sees(concat("con", option, "/mc2"))) {
      ++option;
    }
    return option;
  }

  /// Plays the five rounds, the first `mistakes` of them wrongly.
  void playPractice(int mistakes = 0) {
    for (int round = 1; round <= 5; ++round) {
      ASSERT_EQ(text("pr_txt"), concat(round, "/5"));
      for (const char* name : {"tm_txt", "da1_txt"}) {
        const auto& field = get<TextField>(name);
        ASSERT_TRUE(field.localBounds().grown(1).contains(field.textBounds())) << field.text();
      }
      const std::vector<int> options = rightOptions();
      ASSERT_EQ(options.size(), 1U) << text("tm_txt");
      tapWhenReady(concat("mc", round <= mistakes ? options[0] % 4 + 1 : options[0]));
      wait(feedbackTime);
    }
  }

  /// The `Data` of the requests to the call since the last asking.
  std::vector<Json> posted(std::string_view call) {
    std::vector<Json> posts;
    for (const auto& [path, body] : sent()) {
      if (path.ends_with(call)) {
        posts.push_back(field(parseJson(body).value(), "Data"));
      }
    }
    return posts;
  }
  /// Each as "level/stage".
  std::vector<std::string> postedStages() {
    std::vector<std::string> stages;
    for (const Json& post : posted("FinishedSmallLevel")) {
      stages.push_back(textOf(post["GameLevel"]) + '/' + textOf(post["SmallLevel"]));
    }
    return stages;
  }
  bool isAtMenu() {
    wait(600);
    return sees("Btn_task") && reach(get("Btn_task"));
  }

  static constexpr Millis feedbackTime = 1900;
};

}  // namespace support
