// Figures of things in rows, frames and groups. Each comment lists the figure's steps.
#pragma once

#include "lessons/Figure.h"

namespace kit::lessons {

/// A picture, given by its name or drawn, with a word beneath it if one is given.
struct Item {
  Item(const char* name, std::string word = {}) : Item(picture(name, 150), std::move(word)) {}
  Item(Art drawing, std::string word = {}, std::string drawnNumbers = {})
      : art(std::move(drawing)), label(std::move(word)), numbers(std::move(drawnNumbers)) {}
  Art art;
  std::string label;
  /// Those that the drawing itself shows, such as a price on a tag.
  std::string numbers;
};

/// Standing side by side on one line: a step for each.
Figure row(const std::vector<Item>& items);
/// The same in one step.
Figure lineUp(const std::vector<Item>& items);
/// One step.
Figure things(const std::string& name, int count, int perRow = 5);
Figure things(const Art& thing, int count, int perRow = 5);
/// The things; their numbers, one by one, as a finger goes along them.
Figure counted(const std::string& name, int count, int perRow = 5);
/// The queue; "第1" and on, one by one, as a finger goes along it.
Figure ranked(const std::vector<std::string>& names);
/// Numerals under towers of that many things, one by one, the thing that each adds to the one
/// before ringed: one step.
Figure towers(const std::string& name, int first, int last);
/// Number cards, one by one: one step. A negative number is a card with a question mark.
Figure cards(const std::vector<int>& numbers);
/// The things; a ring around each two, and a pale dashed one around the one left over.
Figure paired(const std::string& name, int count);
/// The upper row; the lower row; lines between partners.
Figure matched(const std::vector<std::string>& upper, const std::vector<std::string>& lower);
Figure matched(const std::string& upper, int upperCount, const std::string& lower, int lowerCount);
/// What the figure shows within a loop, with a name beneath: one step. The name is white, as it
/// says what the loop holds; yellow is for an answer.
Figure looped(const Figure& members, const std::string& name = {}, Color color = chalk::white);

/// A cross over a thing that stands at `at`, as over one taken away.
Art crossing(Point at, Color color = colors::red);
/// The first things; then for each change, more come or some are crossed out.
Figure changing(const std::string& name, int count, const std::vector<int>& changes);
/// A row of things; then the last `gone` of them go off to the right, one after another, as fish
/// swim away, and are no longer there: their places stand empty.
Figure goingAway(const std::string& name, int count, int gone);
/// The whole; its two parts.
Figure bond(int whole, int part);
/// Both addends; the second parts into what fills the frame and the rest, which are also written on
/// branches under it in the sum; the frame is filled up to ten, written as a sum; the whole sum.
Figure makeTen(const std::string& name, const std::string& otherName, int first, int second);
/// A full frame and the rest; some are taken from the frame, written as a difference from ten;
/// what is left of the ten and the rest, written as a sum.
Figure breakTen(const std::string& name, int whole, int taken);
/// A ten frame that holds the first things; the others beside it.
Figure inFrame(const std::string& name, int count, const std::string& otherName, int otherCount);
/// The line from `first` to `last`, with `marked` standing over its place where it is given;
/// then a step for each run of hops from `start`. With `eachHop`, a word such as "本", each hop
/// is numbered over its arc as it is drawn: "1本", "2本", ….
Figure numberLine(int first, int last, int start = 0, const std::vector<int>& hops = {},
                  int unit = 1, std::optional<int> marked = {}, const std::string& eachHop = {});

/// The colour of the ones and the tens of `blocks`, for a drawing of them of its own.
inline constexpr Color blockTone = 0x3CC2BE;
/// Thousands, hundreds, tens and ones over the number: one step.
Figure blocks(int number);
/// That many ten-rods; a ring around each ten of them, with the hundred it makes, and the tens left
/// over; the hundreds and tens added up.
Figure tensMakingHundreds(int tens);
/// The blocks of `first`, then those of `second` beside them; then the second's slide over to
/// the first's, each beside those of its own place, and the two numbers give way to their sum.
/// No place may add up to ten. `Sum::asked` writes no sum under them, for a question.
enum class Sum { written, asked };
Figure gathered(int first, int second, Sum sum = Sum::written);
/// The hundreds, one of them already broken into ten tens; then one of those tens broken into ten
/// ones, as a borrow from the hundreds across a 0 in the tens does.
Figure hundredBrokenUp(int hundreds);
/// That many thousand-cubes; a ring around the first ten of them, named as the ten thousand they
/// make, and the number of thousands left.
Figure thousandsMakingTenThousand(int thousands);
/// The number's blocks; those of `taken` crossed out, the last of each place.
Figure takeAway(int number, int taken);
/// The number's blocks over `parts` dashed places; then, place by place from the highest, its
/// blocks of that place go out to the places, as many to each; the number of each part.
Figure sharedBlocks(int number, int parts);
/// The number's ten-rods; then, one pile after another, `size` of them move apart into a pile of
/// their own, which is numbered.
Figure piled(int number, int size);
/// What the things are shared into, or stand on: a tray is dark enough for pale things, as glasses
/// of milk, to be seen on it.
enum class Holder { plate, box, tray };
/// Plates, or other holders, with as many things on each: one step.
Figure groups(const std::string& name, int plates, int each, Holder holder = Holder::plate);
/// The things; they are dealt out to plates, and what is left stays behind.
Figure shared(const std::string& name, int count, int plates, Holder holder = Holder::plate);
/// `shared`; then `more` of them come beside the first plate and, as the step's words end, onto
/// it, where there is room for them.
Figure sharedThenAdded(const std::string& name, int count, int plates, int more);
/// The rhymes of a number's table, one by one: one step, or two when the voice reads the table in
/// two sentences, the second from the row after `firstRows`.
Figure timesTable(int number, int firstRows = 9);
/// The times table of `number` as `timesTable` writes it; then the row of `asked` times it
/// ringed, as the rhyme to think of for a product.
Figure timesTableRinged(int number, int asked, int firstRows = 9);
/// The rhymes alone of the tables from `first` to `last`, one by one: one step.
Figure rhymes(int first, int last);

}  // namespace kit::lessons
