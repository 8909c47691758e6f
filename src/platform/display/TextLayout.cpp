/*
 * Breaks text into lines with Qt's QTextLayout, at a fixed line pitch, and places, measures and
 * paints the result. TextLayout::make() hashes its inputs to a key and builds a QtTextLayout only
 * when findRecent() has none for that key; the constructor does the placing, so paint() and the
 * queries only read what it left. measureText() runs the same breakLines() as the constructor, so
 * both break a text alike at equal widths. Caret positions come in and go out as characters, while
 * Qt counts UTF-16 units, so they are converted on the way.
 */
#include "platform/display/TextLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include "platform/base/Recent.h"
#include "platform/base/Text.h"
#include "platform/display/DrawList.h"
#include "platform/display/QtBridge.h"

namespace platform {
namespace {

constexpr const char* applicationFace = "WenQuanYi Micro Hei";
constexpr const char* handwritingFace = "LXGW WenKai";
constexpr double lineHeightPerSize = 1.25;
/// The middle of a Chinese character lies this far above the baseline, in both faces.
constexpr double middleAboveBaseline = 0.355;

QFont fontOf(const TextFormat& format) {
  QFont font(format.font == handwritingFont ? handwritingFace : applicationFace);
  // Qt takes only pixel sizes above 0, hence the lower bound. 23.6 becomes 24 pixels, while line
  // heights still use the unrounded size.
  font.setPixelSize(std::clamp(static_cast<int>(std::lround(format.size)), 1, 1000));
  font.setBold(format.bold);
  // Unhinted text has the same width at every scale, so what fits when built fits on any screen.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  if (format.letterSpacing != 0) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
  }
  return font;
}

double shareOf(Align align) {
  return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

/// Breaks the text into lines whose aligned edge is at x 0, and gives their extent.
Rect breakLines(QTextLayout& layout, const std::string& text, const TextFormat& format,
                double wrapWidth) {
  // QTextLayout breaks lines at a line separator and not at '\n'; one character replaces the
  // other, so positions stay the same.
  layout.setText(toQt(text).replace('\n', QChar::LineSeparator));
  layout.setFont(fontOf(format));
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::NoWrap);
  option.setFlags(wrapWidth > 0 ? QTextOption::Flags{} : QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);

  const double lineHeight = format.size * lineHeightPerSize;
  double width = 0;
  double top = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e5);
    // At size 24 a line is 30 high and its first baseline lies at 15 + 8.52 = 23.52, whatever the
    // ascent of the font; Qt places a line by its top, so the ascent is taken off below.
    const double baseline = top + lineHeight / 2 + format.size * middleAboveBaseline;
    line.setPosition({-line.naturalTextWidth() * shareOf(format.align), baseline - line.ascent()});
    width = std::max(width, line.naturalTextWidth());
    top += lineHeight + format.leading;
  }
  layout.endLayout();
  // Leading goes between lines only, so that of the last line comes off: two lines of size 24 with
  // leading 6 give 72 - 6 = 66.
  return {-width * shareOf(format.align), 0, width, top - format.leading};
}

class QtTextLayout final : public TextLayout {
 public:
  QtTextLayout(const std::string& text, TextFormat format, const TextBox& box,
               std::optional<int> caret, bool caretIsLit, std::uint64_t id)
      : TextLayout(id),
        _box(box),
        _color(format.color),
        _scrolls(caret.has_value()),
        _size(text.size()) {
    const double padding = box.border || box.background ? 2 : 0;
    const Rect inner{padding, 0, box.size.width - 2 * padding, box.size.height};
    const double wrapWidth = box.wraps ? inner.width : 0;
    Rect extent = breakLines(_layout, text, format, wrapWidth);
    // Flooring makes each size smaller than the last, as in 24, 22, 20, 18, so the loop ends. A
    // height that is too large by up to a quarter of the size is let pass, and at 8 or below the
    // text stays as it is, even if it overflows.
    while (box.shrinks && format.size > 8 &&
           (extent.width > inner.width || extent.height > inner.height + format.size / 4)) {
      format.size = std::floor(format.size * 0.94);
      extent = breakLines(_layout, text, format, wrapWidth);
    }
    const double down = static_cast<int>(box.verticalAlign) / 2.0;
    _origin = {inner.x + inner.width * shareOf(format.align),
               (inner.height - extent.height) * down};
    if (caret) {
      const auto position = static_cast<int>(toQt(characters(text, 0, *caret)).size());
      const QTextLine line = _layout.lineForTextPosition(position);
      const double x = line.cursorToX(position);
      // Moves the text left just enough to keep the caret inside: with the origin at 2, the caret
      // at 250 and a right edge of 198, the shift is 2 + 250 + 2 - 198 = 56.
      _origin.x -= std::max(0.0, _origin.x + x + caretWidth - inner.right());
      if (caretIsLit) {
        const double top = line.y() + line.ascent() - format.size * 0.9;
        _caret = Rect{x, top, caretWidth, format.size * 1.1}.moved(_origin);
      }
    }
    _text = extent.moved(_origin);
    _overhang = format.size / 6;
  }

  Rect bounds() const override { return {{}, _box.size}; }
  Rect textBounds() const override { return _text; }
  /// About what the layout takes in memory.
  std::size_t size() const { return 1024 + 64 * _size; }
  Rect inkBounds() const override {
    // A scrolling line is clipped to the box by paint(); other text may reach past it, and the box
    // itself counts only when it is drawn.
    const bool boxed = _box.border || _box.background;
    return _scrolls ? bounds() : _text.grown(_overhang).united(boxed ? bounds() : Rect{});
  }

  int characterAt(double x) const override {
    // Looks at the first line only. Taking off _origin.x also undoes the scrolling.
    const int position = _layout.lineAt(0).xToCursor(x - _origin.x);
    return static_cast<int>(_layout.text().left(position).toUcs4().size());
  }

  void paint(QPainter& painter) const override {
    if (_box.background) {
      painter.fillRect(toQt(bounds()), toQt(*_box.background));
    }
    if (_box.border) {
      painter.setPen(QPen(toQt(*_box.border), 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(toQt(bounds().grown(-0.5)));
    }
    if (_scrolls) {
      painter.setClipRect(toQt(bounds()), Qt::IntersectClip);
    }
    painter.setPen(toQt(_color));
    _layout.draw(&painter, toQt(_origin));
    painter.fillRect(toQt(_caret), toQt(_color));
  }

 private:
  static constexpr double caretWidth = 2;

  QTextLayout _layout;
  TextBox _box;
  Color _color;
  bool _scrolls;
  Point _origin;
  Rect _text;
  Rect _caret;
  double _overhang;
  std::size_t _size;
};

// Whatever changes the look must go into the key: a field left out would let two different looks
// share one layout. A caret of -1 means none, since 0 is a real position.
std::uint64_t keyOf(const std::string& text, const TextFormat& format, const TextBox& box,
                    std::optional<int> caret, bool caretIsLit) {
  const auto colour = [](const std::optional<Color>& color) {
    return color ? hashOf(color->rgb, color->alpha) : 0;
  };
  return hashOf(contentHash(text), format.font, format.size, colour(format.color), format.bold,
                static_cast<int>(format.align), format.letterSpacing, format.leading,
                box.size.width, box.size.height, static_cast<int>(box.verticalAlign), box.wraps,
                box.shrinks, colour(box.border), colour(box.background), caret.value_or(-1),
                caretIsLit);
}

}  // namespace

Ptr<const TextLayout> TextLayout::make(const std::string& text, const TextFormat& format,
                                       const TextBox& box, std::optional<int> caret,
                                       bool caretIsLit) {
  // A text that comes again, as on a screen built anew, is laid out once.
  constexpr std::size_t budget = 4 << 20;
  const std::uint64_t key = keyOf(text, format, box, caret, caretIsLit);
  return findRecent<QtTextLayout>(
      budget, key,
      [&] {
        return std::make_shared<const QtTextLayout>(text, format, box, caret, caretIsLit, key);
      },
      [](const QtTextLayout& layout) { return layout.size(); });
}

Size measureText(const std::string& text, const TextFormat& format, double wrapWidth) {
  QTextLayout layout;
  return breakLines(layout, text, format, wrapWidth).size();
}

std::string missingGlyphs(const std::string& text, const TextFormat& format) {
  const QRawFont font = QRawFont::fromFont(fontOf(format));
  std::u32string missing = decodeUtf8(text);
  std::erase_if(missing, [&](char32_t c) { return c < 0x20 || font.supportsCharacter(uint{c}); });
  return encodeUtf8(missing);
}

std::string textOutline(const std::string& text, const TextFormat& format) {
  QPainterPath path;
  path.addText(0, format.size * middleAboveBaseline, fontOf(format), toQt(text));
  std::string data;
  for (int index = 0; index < path.elementCount(); ++index) {
    const QPainterPath::Element element = path.elementAt(index);
    // Qt numbers its elements move, line, curve and curve data from 0 to 3, so they pick 'M', 'L',
    // 'C' and a blank; the blank carries on the points of the curve.
    data += concat("MLC "[element.type], std::round(element.x * 10) / 10, ' ',
                   std::round(element.y * 10) / 10);
  }
  return data;
}

std::string plainTextOf(const std::string& html) {
  QString text = QTextDocumentFragment::fromHtml(toQt(html)).toPlainText();
  return text.replace(QChar::LineSeparator, '\n').toStdString();
}

void openFaces() {
  measureText("数学", {});
}

void registerFonts() {
  for (const char* face : {applicationFace, handwritingFace}) {
    // Qt quietly substitutes another font for one it lacks, so the family really found is
    // compared.
    if (!QFontInfo(QFont(face)).family().startsWith(face)) {
      throw std::runtime_error(concat("the font ", face, " is not installed"));
    }
  }
}

}  // namespace platform
