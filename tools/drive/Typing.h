// Working the account forms and their on-screen keyboard, by finger or by remote control.
#pragma once

#include "drive/Driver.h"

namespace drive {

enum class Means { Taps, Keys };

/// Taps the control, or moves the focus frame onto it and presses Enter.
void operate(Driver& driver, std::string_view control, Means means);
/// Presses one key of the open keyboard, given by its text: "q", "{del}", "enter".
void pressOnKeyboard(Driver& driver, const std::string& key, Means means = Means::Taps);
/// Replaces the text in the keyboard that is opening, switching layouts as needed, and closes it.
void typeOnKeyboard(Driver& driver, const std::string& text, Means means = Means::Taps);
/// Opens the keyboard on the input and types into it.
void fillIn(Driver& driver, std::string_view input, const std::string& text,
            Means means = Means::Taps);

}  // namespace drive
