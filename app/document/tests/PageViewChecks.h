// Small checks shared by the page-view tests: the core error a call raised, and the pixels the
// view shows.
#pragma once

#include <cstdint>
#include <functional>

#include "CVxException.h"
#include "VxTypes.h"

// The code of the core error the call raised; 0 when it raised none.
inline ASErrorCode RaisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (CVxException* e) {
        return e->GetErrorCode();
    }
    return 0;
}

inline bool IsWhite(std::uint32_t pixel)
{
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Text: each channel well below the middle.
inline bool IsDark(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) < 80 && ((pixel >> 8) & 0xFF) < 80 && (pixel & 0xFF) < 80;
}
