#pragma once

#include <span>
#include <string_view>

#include "platform/api/types.h"

// Nothing here depends on the desktop's locale or on a running device. Any thread.

/// The narrow code page, Windows-1252: one byte for each character.
constexpr UINT CP_ACP = 0;

/// Both return the number of units written, 0 on failure (an output that is too short). A
/// character that the code page lacks becomes '?'.
int MultiByteToWideChar(UINT code_page, std::string_view narrow, std::span<char16_t> wide);
int WideCharToMultiByte(UINT code_page, std::u16string_view wide, std::span<char> narrow);

/// Map each code unit by itself and in place, so the text keeps its length.
void CharUpperBuffW(std::span<char16_t> text);
void CharLowerBuffW(std::span<char16_t> text);

bool IsCharSpaceW(char16_t character);
