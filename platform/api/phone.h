#pragma once

#include "platform/api/types.h"

constexpr DWORD PMCF_DEFAULT = 1;

struct PHONEMAKECALLINFO {
    DWORD cbSize = sizeof(PHONEMAKECALLINFO);
    DWORD dwFlags = 0;
    /// The number to dial, ended by a zero.
    const char16_t* pszDestAddress = nullptr;
};

/// "PhoneMakeCall" of "phone.dll". Hands the number to the desktop's telephone without waiting and
/// tells the person in a notice. Returns 0 when it was handed over; an empty number dials nothing.
using PhoneMakeCallProc = LONG (*)(PHONEMAKECALLINFO* call);
