// A paragraph of a rich-text document as the reader hands it over: its layout and its runs of
// equally formatted text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class RtfAlignment { Left, Centre, Right, Justified };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Half points; 0 leaves the control's own size.
    int halfPoints = 0;
    // Empty leaves the control's own face.
    std::wstring face;
    // 0xRRGGBB; none leaves the control's own colour.
    std::optional<std::uint32_t> colour;

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    // L'\n' is a line break inside the paragraph.
    std::wstring text;
    RtfCharFormat format;
};

struct RtfParagraphFormat {
    RtfAlignment alignment = RtfAlignment::Left;
    // Twips.
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct RtfParagraph {
    RtfParagraphFormat format;
    std::vector<RtfRun> runs;
};
