// The pieces of the account forms.
#pragma once

#include "kit/Widgets.h"

namespace kit::form {

inline constexpr double rowHeight = 76;

/// What stands in an input until something is typed.
struct Hint {
  std::string picture;
  std::string text;
};

/// A well with a picture at its left end and the input `name`, which the on-screen keyboard fills.
void addInput(Component& form, const std::string& name, Rect box, const Hint& hint);
/// The same, masked.
void addPassword(Component& form, const std::string& name, Rect box, const std::string& hint);
/// A caption, and beside it the text `name` that the user only reads.
void addReadout(Component& form, const std::string& name, Rect box, const std::string& caption);
/// An empty red line, which the form's transition "t0" shakes.
void addTip(Component& form, const std::string& name, Rect box);

/// A row for an SMS code, split into its input and its button.
struct CodeRow {
  explicit CodeRow(Rect row);
  Rect input;
  Rect button;
};

/// Asks for an SMS code. Its controller "c1" has the pages 0 (first time), 1 (again) and 2
/// (counting down in "Text_Time").
Component codeButton(Rect box);

/// A dialog for a form, with 豆豆 at the left of its card.
Component dialog(Rect card, const std::string& title, Color color);

}  // namespace kit::form
