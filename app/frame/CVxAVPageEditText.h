// The text of the status bar's page edit: "iv (4 OF 30)" for a page labelled iv, the plain
// "4 OF 30" without labels; and the page that a typed text names.
#pragma once

#include <string>

#include "VxTypes.h"

class CVxAVPageEditText {
public:
    // The largest label start number taken from a document; a crafted "St" is clamped to it.
    static constexpr int kMaxLabelStart = 100000;

    // The page label's parts for one page: prefix, style letter (0 for none), the index of the
    // range's first page, the label number (-1 without a numbered style) and the range's start.
    struct Label {
        std::wstring prefix;
        char style = 0;
        int first = 0;
        int number = -1;
        int start = 1;
    };

    // Reads the label of the 0-based page; a damaged label tree gives what was read so far.
    static Label ReadLabel(PDDoc pdDoc, int page);
    // The shown text: the label in front of the bracketed base text, or the base text alone.
    static std::wstring Compose(const std::wstring& base, const Label& label);
    // The 1-based page the text names; currentPage is 0-based, -1 without a document. `of` is
    // the word between page and count in the base text.
    static int Parse(const std::wstring& text, const std::wstring& of, int currentPage, int labelNumber);
};
