/*
 * Turns a paper's XML into lists of questions tied to clips in one drawing. `Paper::read` walks
 * the topics in document order, and a reader made for each one builds the blanks, links, choices
 * or boxes that its `type` calls for. A topic's list is finished before it is appended, so a topic
 * that throws halfway adds no question, just a line in `problems`. `clearMarks` later works on the
 * same shared clips and sends their marks back to the `blankMark` frame.
 */
#include "app/module_Math/examModule/Paper.h"

#include "facts/module_Math/examModule/ExamFacts.h"
#include "platform/base/Text.h"

namespace app::module_Math::examModule {
namespace {

/// Reads one topic; throws ContentError where it is malformed.
class TopicReader {
 public:
  TopicReader(XmlNode topic, const Container& drawing) : _topic(topic), _drawing(drawing) {}

  std::vector<Paper::Blank> blanks() const {
    const int points = pointsOfOne("Text");
    std::vector<Paper::Blank> all;
    for (const XmlNode text : _topic.children("Text")) {
      const auto blank = marked(text, "id");
      all.push_back({share(blank->text("txt")), share(blank->clip("dc")),
                     text.attribute("answer").value(), points});
    }
    return all;
  }

  // Points are shared out over the rows of all groups together, not per group: 10 `scores` over
  // groups of 3 and 2 rows give 10 / 5 = 2 for a row.
  std::vector<Paper::Links> links() const {
    const int points = pointsOfOne("Group/Object");
    std::vector<Paper::Links> all;
    for (const XmlNode group : _topic.children("Group")) {
      all.push_back({{}, points});
      for (const XmlNode row : group.children("Object")) {
        all.back().rows.push_back({share(_drawing.child(nameOf(row, "id1"))), marked(row, "id2"),
                                   share(_drawing.clip(nameOf(row, "id3")))});
      }
    }
    return all;
  }

  // An option's clip is named after the group's own clip, its index from 0 and the number of
  // options. In topic 3 of type C, group 1 with four options has its mark in `C3_1` and its
  // options in `C3_1_0_4` to `C3_1_3_4`.
  std::vector<Paper::Choice> choices() const {
    const int points = pointsOfOne("Group");
    std::vector<Paper::Choice> all;
    for (const XmlNode group : _topic.children("Group")) {
      const std::string name = nameOf(group, "id");
      const int count = number(group, "itmeNum");
      const int destIndex = number(group, "destIndex");
      // `number` has already ruled out negatives, so this keeps `destIndex` a valid index into
      // `options`. It also rejects a group with no options, since 0 < 0 fails.
      require(destIndex < count);
      all.push_back({share(_drawing.clip(name)), {}, destIndex, points});
      for (int index = 0; index < count; ++index) {
        all.back().options.push_back(share(_drawing.clip(concat(name, '_', index, '_', count))));
      }
    }
    return all;
  }

  std::vector<Paper::Box> boxes() const {
    const int points = pointsOfOne("Group");
    std::vector<Paper::Box> all;
    for (const XmlNode group : _topic.children("Group")) {
      all.push_back({marked(group, "destBoxID"), {}, points});
      for (const XmlNode object : group.children("DragObject")) {
        all.back().objects.push_back(
            {share(_drawing.child(nameOf(object, "id"))), number(object, "isDest") != 0});
      }
    }
    return all;
  }

 private:
  static void require(bool condition) {
    if (!condition) {
      throw ContentError("malformed topic");
    }
  }

  // Text that does not parse becomes -1 and so fails the same check as a negative number; a result
  // is therefore zero or more.
  static int number(XmlNode node, const char* attribute) {
    const int value = parseInteger(node.attribute(attribute).value()).value_or(-1);
    require(value >= 0);
    return value;
  }

  // `items` is a path relative to the topic. The check prevents a division by zero and makes a
  // topic without items malformed. The division drops the remainder: 10 `scores` over 3 items give
  // 3 each.
  int pointsOfOne(const char* items) const {
    const auto count = static_cast<int>(_topic.select_nodes(items).size());
    require(count > 0);
    return number(_topic, "scores") / count;
  }

  std::string nameOf(XmlNode node, const char* attribute) const {
    return concat(_topic.attribute("type").value(), _topic.attribute("id").value(), '_',
                  node.attribute(attribute).value());
  }

  // Looking for `dc` while reading makes a missing one a problem of this topic; otherwise it would
  // first come up when the marks are used.
  Ptr<Clip> marked(XmlNode node, const char* attribute) const {
    Clip& clip = _drawing.clip(nameOf(node, attribute));
    require(clip.find<Clip>("dc") != nullptr);
    return share(clip);
  }

  XmlNode _topic;
  // Held by reference, so the drawing must outlive the reader.
  const Container& _drawing;
};

template <class T>
void append(std::vector<T>& all, const std::vector<T>& more) {
  all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

Paper Paper::read(const Xml& document, const Container& drawing) {
  const XmlNode root = document->document_element();
  if (std::string_view(root.name()) != "Paper") {
    throw ContentError(concat("the paper is a <", root.name(), "> document"));
  }
  Paper paper;
  for (const XmlNode topic : root.children("Topic")) {
    const TopicReader reader(topic, drawing);
    // A topic of any other type adds neither a question nor a problem.
    const std::string_view type = topic.attribute("type").value();
    try {
      if (type == "A") {
        append(paper.blanks, reader.blanks());
      } else if (type == "B") {
        append(paper.links, reader.links());
      } else if (type == "C") {
        append(paper.choices, reader.choices());
      } else if (type == "D") {
        append(paper.boxes, reader.boxes());
      }
    } catch (const ContentError& error) {
      // The rest of the paper can still be sat.
      paper.problems.push_back(
          concat("question ", topic.attribute("id").value(), " is left out: ", error.what()));
    }
  }
  if (paper.blanks.empty() && paper.links.empty() && paper.choices.empty() && paper.boxes.empty()) {
    throw ContentError("the paper holds no question that can be sat");
  }
  return paper;
}

// Can be const because it changes the clips behind the pointers and not the lists. Blanks and
// choices hold the marking clip itself; links and boxes hold the clip around it, so `dc` is looked
// up there.
void Paper::clearMarks() const {
  for (const Blank& blank : blanks) {
    blank.mark->stopAt(blankMark);
  }
  for (const Links& group : links) {
    for (const auto& row : group.rows) {
      row.left->clip("dc").stopAt(blankMark);
    }
  }
  for (const Choice& choice : choices) {
    choice.mark->stopAt(blankMark);
  }
  for (const Box& group : boxes) {
    group.box->clip("dc").stopAt(blankMark);
  }
}

}  // namespace app::module_Math::examModule
