/*
 * Gives text a fixed size and logs each string drawn, so layouts come out the same on every
 * machine.
 */
#include "RecordingCanvas.h"

#include <algorithm>

namespace vx::ribbon::test {

RibbonSize RecordingCanvas::TextExtent(const std::wstring& text, unsigned format)
{
    // The format is ignored: "Zoom" measures 28 by 14.
    return {static_cast<int>(text.size()) * 7, 14};
}

int RecordingCanvas::DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour colour, unsigned format)
{
    texts.push_back({text, rect, colour});
    return 14;
}

bool RecordingCanvas::HasText(const std::wstring& text) const
{
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
}

}  // namespace vx::ribbon::test
