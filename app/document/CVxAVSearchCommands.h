// Find in the front document, one match at a time forwards or backwards: one search runs for
// the whole program, continued while the document, the text and the find options stay the same;
// a new one starts from the page shown.
// Each match becomes the document's text selection and is scrolled into view; the end of the
// document is told with a note (string 226, or 227 when nothing was found). Switching documents
// or closing any document forgets the search.
#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>

#include "VxTypes.h"
#include "tables/PDContentTypes.h"

class CVxAVDoc;

class CVxAVSearchCommands {
public:
    // The find box that holds the text: its text, giving it the focus with its text selected,
    // and where its edit field is on the screen (the find options open above it). Without one
    // the user is asked for the text.
    struct FindBox {
        std::function<std::wstring()> text;
        std::function<void()> focus;
        std::function<wxRect()> screenRect;
    };
    static void SetFindBox(FindBox box);

    // Forgets the search when the front document changes or any document closes.
    static void RegisterNotifications();

    static void OnSearchID(int id);
    static void UpdateSearchID(int id, bool& enabled);
    // Finds the find text in the document; a note tells when the end is reached.
    static void Find(CVxAVDoc& doc, bool forward, const std::wstring& text);
    // One step of the running search; whether a match was found.
    static bool FindNext(bool forward);

    // Opens the find options above the find box, or closes them when they are open.
    static void ToggleFindOptions();
    static bool IsFindOptionsOpen();

    static void FrontDocDidChange(CVxAVDoc* doc);
    static void FrontDocWillClose();

private:
    static void Forget(CVxAVDoc* doc, const char* function);
    static void ShowMatch(CVxAVDoc& doc, PDText found);
    static ASInt32 Page(PDText text);
    static std::wstring FindText(bool ask);
    static ASBool Cancel(void* clientData);
};
