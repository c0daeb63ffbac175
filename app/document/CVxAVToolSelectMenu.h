// What the items of the tools' context menus do with the front document's selection: mark up
// selected text or add a note (through the "Annots" table), add a bookmark ("Bookmarks") or a
// link ("Links") over it, search the web for it, save the selected image to a file, send text,
// image or document to Evernote; and whether each may run. An item whose table is missing is
// disabled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "VxTypes.h"

class CVxAVToolSelectMenu {
public:
    // Markup kinds: the client data of OnHighlightText.
    enum Markup { kHighlight = 0, kUnderline = 1, kStrikeOut = 2, kNoteOnText = 3, kReplace = 4 };
    // Client data of CanUseTextSelection: the permission bits the item needs.
    static constexpr ASInt32 kNeedsCopy = 0x10, kNeedsAnnotate = 0x20;
    // Client data of CanAddBookmarkOrLink.
    enum Target { kBookmark = 0, kLink = 1 };
    // The page whose address, with the encoded text appended, searches the web.
    static constexpr const wchar_t* kWebSearch = L"https://www.google.com/search?q=";

    // Asks where to save an extracted image, proposing a file name: the path as typed, nothing when
    // cancelled.
    using SavePathPrompt = std::function<std::optional<std::wstring>(const std::wstring& proposed)>;
    static void SetSavePathPrompt(SavePathPrompt prompt);

    static void OnHighlightText(void* kind);
    static ASInt32 CanUseTextSelection(void* flags);
    // CanUseTextSelection, and the "Annots" table that makes the markup.
    static ASInt32 CanMarkUpText(void* flags);
    static void OnAddBookmark(void*);
    static void OnCreateLink(void*);
    static ASInt32 CanAddBookmarkOrLink(void* target);
    static void OnWebSearch(void*);
    static void OnExtractImage(void*);
    static ASInt32 CanExtractImage(void*);
    static void OnSendToEvernoteText(void*);
    static ASInt32 CanSendTextToEvernote(void*);
    static void OnSendToEvernoteImage(void*);
    static ASInt32 CanSendImageToEvernote(void*);
    static void OnSendPDFToEvernote(void*);
    static ASInt32 CanSendPDFToEvernote(void*);
    // A note at the point of the last right-click.
    static void OnAddNote(void*);
    static ASInt32 CanAddNote(void*);

    // The web address that searches for the text.
    static std::wstring WebSearchAddress(const std::wstring& text);
    // The document's file name without folder and extension.
    static std::wstring ProposedImageName(const std::wstring& documentPath);

private:
    static std::optional<std::wstring> AskSavePath(const std::wstring& documentPath);
    // The path typed into the save dialog (or the test's prompt), as typed.
    static std::optional<std::wstring> ShowSaveDialog(const std::wstring& folder, const std::wstring& proposed);
};
