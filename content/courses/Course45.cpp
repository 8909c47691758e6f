// Course 45, routes: route maps, roads with corners, and bus lines.
#include "courses/Exhibits.h"
#include "facts/module_Math/GamemodelUI/courses/course45/Wording.h"

namespace kit::courses {
namespace {

namespace wording = course45::wording;

using Route = std::vector<Point>;

/// Carries the child along the route, which begins where it stands, at an even pace.
void follow(Child& child, const Route& route, int first, int last) {
  // Length of the route from its start to the point `end`; 0 for the start itself.
  const auto lengthTo = [&](std::size_t end) {
    double length = 0;
    for (std::size_t index = 1; index <= end; ++index) {
      length += (route[index] - route[index - 1]).length();
    }
    return length;
  };
  // The frame is shared out by distance, not by number of legs. On a route with legs of 160 and
  // 360, spread over 52 frames, the corner is reached after 16. The total is the divisor, so a
  // route needs at least two different points.
  const auto frameAt = [&](std::size_t index) {
    return first + static_cast<int>((last - first) * lengthTo(index) / lengthTo(route.size() - 1));
  };
  // A leg begins on the frame on which the one before ended, so the child doesn't pause at
  // corners.
  for (std::size_t index = 1; index < route.size(); ++index) {
    child.moveTo(frameAt(index - 1), frameAt(index), route[index], Ease::Linear);
  }
}

/// A feedback clip in which the traveller follows the route after a right answer.
Timeline journey(const Art& traveller, const Route& route, const std::string& reactionPath) {
  using namespace feedback;
  Timeline clip = feedbackFor(reactionPath);
  // The traveller arrives 10 frames before its stretch ends and so stands at the goal for a
  // moment.
  follow(clip.add(traveller, route.front()).during(right, rightOver), route, right, rightOver - 10);
  return clip;
}

/// The landmarks in the four corners, joined by arrows in the order of the `visits`.
Art routeMap(const std::array<Art, 4>& landmarks, const std::vector<int>& visits) {
  // Top left, top right, bottom left, bottom right. A number in `visits` picks both the corner and
  // the landmark on it.
  constexpr Point corners[] = {{-88, -118}, {88, -118}, {-88, 118}, {88, 118}};
  // Wider than the landmark's disc of radius 49, so an arrow keeps 5 clear of it at both ends.
  constexpr double clearance = 54;
  Art art = Art().rect(Rect::around({}, {280, 350}), 0xDDF0C0, 22);
  for (std::size_t index = 1; index < visits.size(); ++index) {
    const Point from = corners[visits[index - 1]];
    const Point to = corners[visits[index]];
    // A direction of length 1, which requires that two visits in a row go to different corners.
    const Point along = (to - from) * (1 / (to - from).length());
    const Point across{-along.y, along.x};
    const Point tip = to - along * clearance;
    // The shaft stops 14 short of the tip, so its blunt end stays hidden under the head. From
    // corner 0 to corner 1 it runs from x -34 to 20, with the head from 4 to 34.
    art.line(from + along * clearance, tip - along * 14, stroke(colors::red, 10))
        .polygon({tip, tip - along * 30 + across * 18, tip - along * 30 - across * 18},
                 colors::red);
  }
  for (std::size_t index = 0; index < landmarks.size(); ++index) {
    art.circle(corners[index], 49, colors::white)
        .add(landmarks[index].fitted({72, 72}), corners[index]);
  }
  return art;
}

PracticeMovie routeMaps() {
  // `wanted` and the lists in `offered` hold positions in `names`, and `wanted` has to appear
  // among the offered ones.
  const auto scene = [](const std::array<const char*, 4>& names, const std::vector<int>& wanted,
                        const std::vector<std::vector<int>>& offered) {
    constexpr Rect plan{400, 156, 710, 180};
    std::array<Art, 4> landmarks;
    std::ranges::transform(names, landmarks.begin(), [](auto name) { return picture(name, 140); });
    Art itinerary = panel(plan, colors::white);
    const auto stops = columnsOf(plan, static_cast<int>(wanted.size()), 0);
    for (std::size_t index = 0; index < wanted.size(); ++index) {
      // The stops follow `wanted`, not the order of `names`, so the plan shows the route that the
      // right map draws. The arrows sit on the left edge of a column, between two stops.
      itinerary.add(landmarks[wanted[index]], stops[index].centre());
      if (index > 0) {
        itinerary.add(glyph(Glyph::Back, 60, colors::red).mirrored(),
                      Point{stops[index].x, plan.centre().y});
      }
    }
    Scene maps;
    maps.add(itinerary);
    // Whole lists are compared, so the order counts as well: {2, 1, 3} is wrong where {2, 3, 1} is
    // wanted, though both visit the same landmarks.
    const auto choices =
        choicesOf(wanted, offered, [&](const auto& visits) { return routeMap(landmarks, visits); });
    for (std::size_t index = 0; const Rect box : columnsOf({270, 384, 970, 376}, 3)) {
      maps.card(choices[index].name, choices[index].art, box);
      ++index;
    }
    return maps;
  };
  // Bare, since the meadow's own tree stands beside a plan whose stops include a tree.
  return PracticeMovie(bareBackdrop(Backdrop::Meadow), wording::practiceA)
      .scenes({scene({"house", "deciduous-tree", "fountain", "school"}, {0, 1, 3},
                     {{0, 2, 3}, {0, 1, 3}, {0, 1, 2}}),
               scene({"ferris-wheel", "circus-tent", "house", "carousel-horse"}, {2, 3, 1},
                     {{2, 3, 1}, {2, 0, 1}, {2, 1, 3}}),
               scene({"sailboat", "tent", "palm-tree", "snow-capped-mountain"}, {1, 2, 0},
                     {{1, 0, 2}, {1, 2, 3}, {1, 2, 0}}),
               scene({"hospital", "castle", "bus", "school"}, {3, 2, 1},
                     {{3, 0, 1}, {3, 2, 1}, {3, 2, 0}})});
}

PracticeMovie corners() {
  // In the order of the prompts, each around the middle of its card.
  const Route routes[] = {
      {{-180, 0}, {180, 0}},
      {{-180, 90}, {-180, -80}, {-60, -80}, {-60, 80}, {60, 80}, {60, -80}, {180, -80}},
      {{-180, -80}, {-40, -80}, {-40, 80}, {180, 80}, {180, -80}},
      {{-180, -80}, {-180, 80}, {180, 80}}};
  // The quarter of the play area for each route, so the cards needn't lie in the order of the
  // prompts. It has to use each quarter once, or two cards would overlap.
  constexpr int quarterOf[] = {2, 1, 0, 3};
  const Art runner = picture("rabbit-face", 84);
  PromptCheck prompts(wording::practiceB);
  Scene scene;
  for (int index = 0; const Route& route : routes) {
    // The two ends are no corners: seven points make five turns. A point in the middle of a
    // straight stretch would be counted as a turn too.
    const int turns = static_cast<int>(route.size()) - 2;
    prompts.nextNames(turns == 0 ? "直" : concat(turns, "个弯"));
    const Rect box = quartersOf(playArea)[quarterOf[index]];
    const Art road = Art()
                         .polyline(route, stroke(0xD9B27C, 46))
                         .polyline(route, stroke(colors::white, 5).dashed(16))
                         .add(picture("carrot", 84), route.back());
    scene.card(concat("btn", index), road, box);
    Timeline effect = journey(runner, route, "../../reaction");
    // journey() shows the runner during the right answer; this line and the next put it at the
    // start for the idle and the wrong part.
    effect.add(runner, route.front()).on(feedback::normal);
    effect.add(runner, route.front()).from(feedback::wrong);
    for (int turn = 1; turn <= turns; ++turn) {
      const Art badge = disc(52, colors::orange, lettering(concat(turn), 32, colors::white));
      // The badges count the corners at a fixed beat of 6 frames, independently of where the
      // runner is.
      effect.add(badge, route[turn]).popIn(feedback::right + 6 * turn);
    }
    // The routes are drawn around the origin, so the effect has to be centred on the same box as
    // its card. `index` moves on here, after its last use in the round.
    scene.foreground.add(concat("effect", index++), effect, box.centre());
  }
  return PracticeMovie(Backdrop::Forest, wording::practiceB).scene(scene, Feedback::AtTop);
}

PracticeMovie busLines() {
  // The paints, the stations and the turns all need this many entries.
  constexpr int lines = 4;
  constexpr Color paints[] = {colors::red, colors::blue, colors::green, colors::purple};
  constexpr const char* stations[][2] = {
      {"学校", "school"}, {"医院", "hospital"}, {"游乐园", "ferris-wheel"}, {"车站", "station"}};
  // The lane that each line takes after every turn, and how far along it turns.
  struct Turn {
    double x;
    // Counted in stops from the top. A half lane runs between two stops; the last lane of a line
    // has to be whole, since it selects the stop.
    double lane;
  };
  // The last lanes are 2, 3, 0 and 1, so each stop is reached by exactly one line.
  const std::vector<Turn> turns[] = {
      {{520, 1.5}, {860, 2}}, {{600, 2.5}, {940, 3}}, {{680, 0.5}, {980, 0}}, {{770, 1}}};
  const auto stops = rowsOf({1050, 166, 176, 588}, lines, 10);
  const auto laneY = [&](double lane) {
    return stops[0].centre().y + lane * (stops[1].y - stops[0].y);
  };
  PromptCheck prompts(wording::practiceC);
  Scene scene;
  Art map = panel(playArea, 0xEEF6DF);
  Timeline effects(lines);
  for (int line = 0; line < lines; ++line) {
    prompts.nextNames(concat(line + 1, "路"));
    Route route{{370, laneY(line)}};
    for (const auto [x, lane] : turns[line]) {
      route.push_back({x, route.back().y});
      route.push_back({x, laneY(lane)});
    }
    route.push_back({stops[0].x, route.back().y});
    // The number plate is added after mirroring, which keeps its lettering readable.
    const Art bus =
        picture("bus", 130)
            .mirrored()
            .moved({0, -16})
            .add(lozenge(concat(line + 1, "路"), {100, 50}, paints[line]), Point{0, -44});
    // The white stroke leaves a rim of 6 on both sides, which keeps lines apart where a later one
    // crosses an earlier one.
    map.polyline(route, stroke(colors::white, 30))
        .polyline(route, stroke(paints[line], 18))
        .add(bus, route.front());
    const auto stop = static_cast<std::size_t>(turns[line].back().lane);
    // Named after the line but placed at its stop, so the prompt's number and the button's number
    // agree whatever row the stop is in.
    scene.card(concat("btn", line),
               captioned({stations[stop][0], picture(stations[stop][1], 90)}, 90), stops[stop],
               colors::white);
    // The asked line's frame rings its bus, which shows where to start and makes every round
    // look its own.
    const Art ring = Art().ellipse({}, {96, 84}, stroke(colors::orange, 8).dashed(18));
    // One frame per line, holding that line's journey. The path to the reaction climbs one level
    // more than in corners(), because the journey sits inside this additional clip.
    effects.label(concat("lable", line), line + 1)
        .add("effect", journey(bus, route, "../../../reaction"))
        .on(line + 1);
    effects.add(ring, route.front() + Point{0, -20}).on(line + 1);
  }
  scene.add(map);
  scene.foreground.add("effects", effects.stopOn(1));
  return PracticeMovie(Backdrop::Street, wording::practiceC).scene(scene, Feedback::AtTop);
}

const CourseRecipe course(45, routeMaps, corners, busLines);

}  // namespace
}  // namespace kit::courses
