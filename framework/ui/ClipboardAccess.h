// The system clipboard. Put replaces the clipboard with every format the content carries
// (text with "\n" line ends); Get reads each format that is there.
#pragma once

#include "ui/ClipboardContent.h"

namespace vx::fw {

class ClipboardAccess {
public:
    static constexpr const char* RtfFormat = "text/rtf";

    static bool Put(const ClipboardContent& content);
    static ClipboardContent Get();
    static bool HasText();
    static bool HasRtf();
    static bool HasBitmap();
};

}  // namespace vx::fw
