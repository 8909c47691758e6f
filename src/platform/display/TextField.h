// A box of text, which the user can type into when it is editable.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

class TextField : public DisplayObject {
 public:
  enum class Sizing { Fixed, FitsText, FitsHeight };

  /// A field that is as large as its text.
  explicit TextField(std::string text = {}, TextFormat format = {});
  TextField(std::string text, TextFormat format, TextBox box);
  std::string_view kind() const override { return _editable ? "input" : "text"; }

  const std::string& text() const { return _text; }
  void setText(std::string text);
  void setNumber(double number);
  /// What is on screen: one "*" for each character of a password.
  std::string shownText() const;

  const TextFormat& format() const { return _format; }
  void setFormat(TextFormat format);
  void setColor(Color color);
  /// Formats the present text only; the next text has the field's own format again.
  void styleText(TextFormat format);

  const TextBox& box() const { return _box; }
  void setBox(TextBox box);
  void setSizing(Sizing sizing);
  Size size() const override { return localBounds().size(); }
  /// Gives the box a fixed size.
  void setSize(Size size) override;
  /// Where the text itself lies in the box.
  Rect textBounds() const { return layout()->textBounds(); }
  double textWidth() const { return textBounds().width; }
  double textHeight() const { return textBounds().height; }

  /// An editable field takes the focus and raises the device's keyboard when it is pressed.
  bool isEditable() const { return _editable; }
  void setEditable(bool editable);
  /// Off for a field whose screen has keys of its own for it: the device's keyboard stays down.
  bool raisesSoftKeyboard() const { return _raisesSoftKeyboard; }
  void setRaisesSoftKeyboard(bool raises) { _raisesSoftKeyboard = raises; }
  bool isPassword() const { return _password; }
  void setPassword(bool password);
  /// Shown faintly while the field is empty.
  void setPlaceholder(std::string text);
  /// Limits on what the user types; `setText` is not bound by them. 0 is no limit.
  void setMaxCharacters(int count) { _maxCharacters = count; }
  /// Characters and ranges such as "0-9."; empty allows all.
  void setAllowedCharacters(std::string_view set);
  bool allowsOnlyDigits() const { return _allowed == U"0-9"; }
  /// Whether typing may put the character in, room aside.
  bool allows(char32_t character) const;
  void moveCaretToEnd();

  // Text entry, from the stage.
  void setFocused(bool focused);
  void placeCaret(Point stagePosition);
  void insert(std::string_view typed);
  /// What an input method shows while the user is still choosing characters.
  void setComposition(std::string text);
  void editWithKey(int code);

  Ptr<const Drawable> drawable() const override { return layout(); }

 private:
  Ptr<const TextLayout> layout() const;
  /// The text, its look or its box has changed.
  void forgetLayout();
  void edit(const std::u32string& text, int caret);
  void moveCaret(int caret);
  void blink();

  std::string _text;
  std::string _placeholder;
  std::string _composition;
  TextFormat _format;
  std::optional<TextFormat> _style;
  TextBox _box;
  Sizing _sizing;
  std::u32string _allowed;
  int _maxCharacters = 0;
  int _caret = 0;
  bool _editable = false;
  bool _raisesSoftKeyboard = true;
  bool _password = false;
  bool _focused = false;
  bool _caretIsLit = false;
  Scope _blinking;
  mutable Ptr<const TextLayout> _layout;
};

}  // namespace platform
