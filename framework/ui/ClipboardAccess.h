// The system clipboard. Put replaces the clipboard with every format the content carries
// (text with "\n" line ends); Get reads each format that is there. The primary selection is
// offered as text alone.
#pragma once

#include <functional>
#include <string>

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

    // Makes the text the X primary selection, which a middle click in another program pastes.
    // The text is made only when a program asks for it, so a large selection costs nothing until
    // it is pasted. `owner` names the offer: withdrawing gives up only that offer, and only while
    // no other program took the primary selection since.
    static void OfferPrimary(const void* owner, std::function<std::wstring()> text);
    static void WithdrawPrimary(const void* owner);
};

}  // namespace vx::fw
