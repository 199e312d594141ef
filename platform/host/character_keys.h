#pragma once

#include "platform/api/input.h"

namespace platform {

/// The key that a character is known by, wherever it lies on the desktop's keyboard.
constexpr WPARAM key_for_character(char32_t character) {
    if (character >= U'a' && character <= U'z') {
        return character - U'a' + U'A';
    }
    const bool is_its_own_key = (character >= U'A' && character <= U'Z') ||
                                (character >= U'0' && character <= U'9') || character == U' ';
    return is_its_own_key ? character : VK_PACKET;
}

}  // namespace platform
