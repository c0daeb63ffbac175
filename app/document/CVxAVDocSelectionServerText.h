// The "Text" selection server: owns a document's text selection (a core PDText) while it is the
// current selection, tints it on every paint, selects all text of the pages shown, and copies it
// to the clipboard as text and, when the preference asks for it, as rich text. While it holds a
// selection that may be copied, its text is the X primary selection.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"
#include "ui/ClipboardContent.h"

class CVxAVDoc;

class CVxAVDocSelectionServerText {
public:
    // Registers the server (start-up, after the tools).
    static void Register();
    static Atom Type();

    // The copy permission of the document whose selection it is (its permission word is -1 or
    // has 0x10) and data to copy; the Image server shares it.
    static ASBool CanCopy(AVDoc doc, void* data);

    // Text and rich text of the selection on the clipboard; false when it has no ranges.
    static bool CopyTextSelectToClipboard(AVDoc doc, PDText text);
    // The selected characters of the selection's first page, as they stand.
    static std::wstring GetTextFromTextSelect(AVDoc doc, PDText text);
    // The selected words of the selection's first page on one line, a space between words and
    // lines: what a search is made of.
    static std::wstring GetWordsFromTextSelect(AVDoc doc, PDText text);
    // The selection's text as the core hands it out: every page of it, words parted by spaces,
    // lines by line ends.
    static std::wstring EnumText(PDText text);
    // All text of the pages the layout shows together with the current one, made the selection.
    static PDText SelectAll(CVxAVDoc& doc);

private:
    // The selection's text as a copy puts it on the clipboard: with rich text when formatting is
    // asked for, the progress of several pages shown when asked for.
    static vx::fw::ClipboardContent CopiedContent(AVDoc doc, PDText text, bool formatting, bool showProgress);
    // The copy's plain text, for the primary selection; empty when it fails.
    static std::wstring PrimaryText(AVDoc doc, PDText text);
    // The text of the selection's first page as a copy of the mode (SelectedTextCopy::Mode) makes it.
    static std::wstring FirstPageText(AVDoc doc, PDText text, int mode);
    static Atom GetType();
    static void GettingSelection(AVDoc doc, void* data, ASBool highlight);
    static void LosingSelection(AVDoc doc, void* data, ASBool highlight);
    static ASBool CanSelectAll(AVDoc doc, void* data);
    static ASBool SelectAllProc(AVDoc doc, void* data);
    static ASBool Copy(AVDoc doc, void* data);
    static ASBool HighlightSelection(AVDoc doc, void* data);
    static void UpdateViewProc(AVPageView pageView, AVDevRect* updateRect, void* clientData);
    static void OnOCContextDidChange(PDOCContext context, ASInt32 kind, void* clientData);
};
