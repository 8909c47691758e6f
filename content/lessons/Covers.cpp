// How a level presents itself: its spoken title, its catalogue thumbnail, its card's pictures.
#include "kit/Kit.h"
#include "lessons/PracticeNames.h"
#include "lessons/Topics.h"

namespace kit::lessons {
namespace {

constexpr Rect thumbnailFrame{0, 0, 256, 200};
constexpr Rect cardFrame{0, 0, 480, 360};

// The topic's integer value indexes the nine entries, so a topic added or moved in the enum needs
// the same change here. Blue, orange and purple each serve two topics.
Color colorOf(Topic topic) {
  // In the order of `Topic`.
  constexpr Color palette[] = {colors::orange, colors::green,  colors::purple,
                               colors::blue,   0x2FB8B0,       colors::red,
                               colors::blue,   colors::orange, colors::purple};
  return palette[static_cast<int>(topic)];
}

/// A picture in a pale disc over a band with its caption, and a tag in the upper left corner.
Art cover(Size size, Color color, const Art& face, const std::string& caption,
          const std::string& tag) {
  // All measures but the widths derive from the height, so one layout serves both frames: a unit
  // is 2 on the thumbnail and 3.6 on a card.
  const double unit = size.height / 100;
  const Rect band{0, 74 * unit, size.width, 26 * unit};
  const Point middle{size.width / 2, 38 * unit};
  // Width of the text per unit of type size, measured in the bold face in which it is drawn.
  const auto widthOf = [](const std::string& text) {
    return measureText(text, formatOf(100, {}, Face::Bold)).width / 100;
  };
  // A long caption shrinks to leave 4 units free at either side. On the thumbnail 240 is
  // available, so a caption 10 times as wide as its size is set at 24, not 28.
  const double captionSize = std::min(14 * unit, (band.width - 8 * unit) / widthOf(caption));
  const double tagSize = 9 * unit;
  const Rect badge{3 * unit, 3 * unit, widthOf(tag) * tagSize + 8 * unit, 15 * unit};
  // The square-cornered rectangle over the band's upper half leaves only its lower corners
  // rounded, like the background's.
  return Art()
      .rect({{}, size}, color.lighter(0.76), 10 * unit)
      .circle(middle, 33 * unit, colors::white.withAlpha(0.8))
      .add(face.fitted({52 * unit, 52 * unit}), middle)
      .rect(band, color.darker(0.08), 10 * unit)
      .rect({band.origin(), {band.width, band.height / 2}}, color.darker(0.08))
      .text(caption, band.centre(), captionSize, colors::white, Face::Bold)
      .rect(badge, colors::white, badge.height / 2)
      .text(tag, badge.centre(), tagSize, colors::ink, Face::Bold);
}

void makeCovers(Site& site, int level) {
  const Subject& subject = subjectOf(level);
  const std::string title = shown(subject.title);
  const Color color = colorOf(subject.topic);
  const Art emblem = picture(subject.picture, 100);
  site.speech(concat(libraryRoot, "/mp3/title/", level, ".mp3"), subject.title);

  Movie thumbnail;
  thumbnail.add(
      cover(thumbnailFrame.size(), color, emblem, title, concat(level)).cropped(thumbnailFrame));
  site.movie(concat(libraryRoot, "/swf/freeCourses/", level), thumbnail);

  const auto card = [&](const std::string& name, Color tone, const Art& face,
                        const std::string& caption, const std::string& tag) {
    site.picture(concat(libraryRoot, "/swf/courses/courseOne/course", level, '/', name, ".png"),
                 cover(cardFrame.size(), tone, face, caption, tag), cardFrame);
  };
  // `cover` fits mascot and emblem together into its disc, so only their proportions to each other
  // matter here.
  const auto showing = [&](Mood mood) {
    return mascot(mood, 130).add(emblem.fitted({66, 66}).standing(), Point{92, 0});
  };
  card("theme", color, emblem, title, concat("第", level, "关"));
  card("p1", colors::green, showing(Mood::Thinking), "看动画，学本领", "动画");
  card("p2", colors::green, showing(Mood::Pointing), "听豆豆讲一讲", "讲解");
  // The last three cards read entries 0 to 2 unchecked, so every level needs at least three names.
  const auto names = practiceNames(level);
  card("p3", colors::green, showing(Mood::Resting), names[0], "练习一");
  card("p4", colors::green, showing(Mood::Encouraging), names[1], "练习二");
  card("p5", colors::green, showing(Mood::Cheering), names[2], "练习三");
}

const Recipe covers("cover", 1, levelCount, makeCovers);

}  // namespace
}  // namespace kit::lessons
