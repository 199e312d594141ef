#pragma once

#include <string_view>

#include "app/model/keyboard.h"
#include "app/result/contact_source.h"

namespace test {

/// Each way of matching written out step by step, plainly, to hold the panels' fast search against.
/// The names are upper-case search names; the ranges may overlap and come in any order.

/// The word starts of `name` that begin with `typed`. Empty text matches nothing.
ContactSource::Ranges match_plain_text(std::u16string_view name, std::u16string_view typed);

/// The same, one typed unit at a time, where a digit stands for each character that `keyboard`
/// gives its key.
ContactSource::Ranges match_keypad(const Keyboard& keyboard, std::u16string_view name,
                                   std::u16string_view typed);

}  // namespace test
