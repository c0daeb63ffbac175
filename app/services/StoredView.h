// How a document was shown, as the view history and the recovery file store it: 576 bytes, the
// same in memory and in the files (little-endian, doubles IEEE 754, the path UTF-16LE).
#pragma once

#include <cstdint>
#include <string>

#include "tables/ViewerRecords.h"

// A path field of 260 UTF-16LE units with its terminator. False when the text does not fit
// (259 units at most); the field is then left empty.
bool SetPathField(unsigned char (&field)[520], const std::wstring& text);
std::wstring PathFieldText(const unsigned char (&field)[520]);

struct StoredView {
    static constexpr size_t kPathUnits = 260;

    unsigned char path[kPathUnits * 2];
    double left, top, right, bottom;
    int32_t page;
    int32_t unused1;
    double zoom;
    int32_t fit;
    uint16_t layout;
    // The view rotation in degrees in a recovery record; unused in the view history.
    uint16_t rotation;

    bool SetPath(const std::wstring& text) { return SetPathField(path, text); }
    std::wstring Path() const { return PathFieldText(path); }
    bool HasPath(const std::wstring& text) const { return Path() == text; }

    // The document's current view (a destination of its page view, fitting as the view fits) and layout.
    void TakeFrom(AVDoc doc);
    // Shows the view and layout in the document's page view.
    void ShowIn(AVDoc doc) const;
};
static_assert(sizeof(StoredView) == 576 && offsetof(StoredView, left) == 520 && offsetof(StoredView, page) == 552 &&
              offsetof(StoredView, zoom) == 560 && offsetof(StoredView, fit) == 568 &&
              offsetof(StoredView, layout) == 572);

// Fit types as stored: 1 "Fit", 2 "FitH", 3 "FitV", 0 any other (shown again as "XYZ").
ASInt32 FitTypeToCode(Atom fitType);
Atom FitCodeToAtom(ASInt32 code);
