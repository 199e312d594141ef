#pragma once

#include <string>
#include <string_view>

// Between wide text and narrow text in the system's code page. A failure leaves the output alone.
namespace kerno {

bool ansi_to_wide(const char* bytes, int count, std::u16string& wide);
bool wide_to_ansi(const char16_t* characters, int count, std::string& narrow);

bool narrow_to_wide(std::string_view narrow, std::u16string& wide);
bool wide_to_narrow(std::u16string_view wide, std::string& narrow);

}  // namespace kerno
