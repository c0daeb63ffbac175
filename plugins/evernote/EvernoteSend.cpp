/*
 * Sends the active document, or what is selected in it, to Evernote through its command-line tool.
 * The four public Evernote functions each take the active document and work under a guard that
 * logs a failure. A whole document is handed over by its own path, after a save if it has changes;
 * selected text and images are first written to a clip file in a private temporary folder and
 * handed over with a title made from the document's name. Text comes from the annotation editor,
 * the page text or the object tool, depending on the type of the selection.
 */
#include "EvernoteSend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "EvernoteObjectTool.h"
#include "EvernotePageText.h"
#include "EvernoteStringIds.h"
#include "EvernoteStrings.h"
#include "EvernoteTool.h"
#include "Files/CQzFilePath.h"
#include "Files/QzTempFolder.h"
#include "Pdf/CQzXImage.h"
#include "NativePath.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "PluginInit.cpp";
// The line support reports name for a save before sending that failed.
constexpr int kSaveFirstLine = 586;
constexpr int kMostClipNumbers = 9999;

// Null both when no document is active and when no tool path is stored, so one test in the callers
// covers both.
AVDoc ActiveDocument()
{
    return EvernoteScriptPath().empty() ? nullptr : VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

PDDoc CoreDocument(AVDoc doc) { return VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc); }

bool IsSelectionType(AVDoc doc, const char* type)
{
    return VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(doc) == VX_ENTRY(gCoreHFT, Core_AtomFromString)(type);
}

std::wstring FileNameOf(AVDoc doc)
{
    CQzFilePath path;
    path = CoreDocument(doc);
    wchar_t name[kQzMaxPath] = {};
    return path.GetFileName(name) ? name : L"";
}

std::wstring ClipTitle(const std::wstring& fileName) { return L"Clipped from " + fileName; }

std::filesystem::path LocalPath(const std::wstring& path)
{
    return vx::NativePath::ToPath(path);
}

// A clip that was not written goes again.
void DropClip(const std::wstring& path)
{
    std::error_code ignored;
    std::filesystem::remove(LocalPath(path), ignored);
}

// Writes each unit low byte first. U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and
// 0xDE00 and is written as 3D D8 00 DE.
bool WriteUtf16Le(const std::wstring& path, const std::wstring& text)
{
    std::ofstream file(LocalPath(path), std::ios::binary | std::ios::trunc);
    for (wchar_t c : text) {
        // Characters beyond the basic plane become their surrogate pair.
        const auto put = [&](uint16_t unit) { file.put(char(unit & 0xff)).put(char(unit >> 8)); };
        if (static_cast<uint32_t>(c) > 0xffff) {
            const uint32_t v = static_cast<uint32_t>(c) - 0x10000;
            put(uint16_t(0xd800 + (v >> 10)));
            put(uint16_t(0xdc00 + (v & 0x3ff)));
        } else {
            put(uint16_t(c));
        }
    }
    // A stream keeps its failed state, so this one test also reports a file that did not open or
    // an earlier write that failed.
    return bool(file.flush());
}

// The tool takes a file of this computer; a document another file system keeps (a web
// folder's) has none to give it.
bool IsLocalFile(AVDoc doc)
{
    const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(CoreDocument(doc));
    // A document without a file counts as not local, like one whose file belongs to another file
    // system than the default one.
    return file && VX_ENTRY(gASHFT, AS_FileGetFileSys)(file) == VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
}

bool IsModified(AVDoc doc) { return (VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(CoreDocument(doc)) & kPDDocNeedsSave) != 0; }

// False when the user declined or the document is still unsaved. A save that fails on the way
// leaves the file as last saved, which is what the note then gets.
bool SaveFirst(AVDoc doc)
{
    const CCT2ASText question(EvernoteLoadString(EvernoteStringIds::kMustSaveFirst).c_str());
    if (!VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(question.Get())) return false;
    // Cleared only after the save has returned, so it stays true when the save is broken off by an
    // exception. Sending then goes on although the document is still marked as modified; a save
    // that returns but leaves the mark set stops it.
    bool failed = true;
    QzLogAndGoOn(kSource, "EvernoteSendPDF", kSaveFirstLine, [&] {
        VX_ENTRY(gZevaDoriHFT, AVDocDoSave_Internal)(doc);
        failed = false;
    });
    return failed || !IsModified(doc);
}

std::wstring JoinedLines(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? L"\n" : L"") + lines[i];
    return text;
}

}  // namespace

// Creates an empty file and returns its path, or an empty string when none could be made. For
// "report.pdf" and "txt" it tries report.txt, then report1.txt, report2.txt and so on up to
// report9999.txt. The caller fills the file, or drops it when writing fails.
std::wstring MakeClipTempPath(const std::wstring& fileName, const std::wstring& extension)
{
    std::string folder;
    if (!QzPrivateTempFolder(folder)) return {};
    const std::wstring base = vx::NativePath::FromPath(LocalPath(fileName).stem());
    // The name is appended directly, so the folder has to bring its own closing separator.
    const std::wstring start = vx::NativePath::FromBytes(folder) + base;
    for (int number = 0; number <= kMostClipNumbers; ++number) {
        const std::wstring path = start + (number ? std::to_wstring(number) : L"") + L"." + extension;
        // Created here, so that the name is ours alone; whatever stands there (a link too) is passed.
        const int fd = open(LocalPath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // Only the name is needed; the empty file stays behind to hold it until the writer
            // opens the path again.
            close(fd);
            return path;
        }
        // Only a name already taken is worth another number; after any other error the search
        // ends.
        if (errno != EEXIST) return {};
    }
    return {};
}

void SendText(AVDoc doc, const std::optional<std::wstring>& text)
{
    QZ_LOG_AND_GO_ON(kSource, "SendText", [&] {
        if (!text || text->empty()) return;
        const std::wstring fileName = FileNameOf(doc);
        const std::wstring clip = MakeClipTempPath(fileName, L"txt");
        if (clip.empty()) return;
        // Once handed to the tool, the clip is left in place here; only one that could not be
        // written is removed.
        if (WriteUtf16Le(clip, *text)) SendToEvernoteTool(clip, ClipTitle(fileName).c_str());
        else DropClip(clip);
    });
}

void SendPDEImage(AVDoc doc, PDEImage image)
{
    QZ_LOG_AND_GO_ON(kSource, "SendPDEImage", [&] {
        const std::wstring fileName = FileNameOf(doc);
        const std::wstring clip = MakeClipTempPath(fileName, L"jpg");
        if (clip.empty()) return;
        const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
        const PDPage page = view ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view) : nullptr;
        // The rotation of the page in view goes into the saved picture's call; without a view or a
        // page it is 0.
        const double rotation = page ? VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(page) : 0;
        if (CQzXImage::SavePDEImageAsFile(image, CQzFilePath(clip.c_str()), 0, true, rotation))
            SendToEvernoteTool(clip, ClipTitle(fileName).c_str());
        else
            DropClip(clip);
    });
}

void EvernoteSendPDF()
{
    QZ_LOG_AND_GO_ON(kSource, "EvernoteSendPDF", [] {
        const AVDoc doc = ActiveDocument();
        if (!doc) return;
        // The save comes before the file is looked at, since saving may change which file the
        // document has. Declining the question ends the sending without a message.
        if (IsModified(doc) && !SaveFirst(doc)) return;
        if (!IsLocalFile(doc)) {
            ReportToOutputPane(EvernoteStringIds::kNotOnThisComputer);
            return;
        }
        CQzFilePath path;
        path = CoreDocument(doc);
        // The document goes under its own path and without a title, unlike the clips.
        if (!path.IsEmpty()) SendToEvernoteTool(path.GetPath(), nullptr);
    });
}

void EvernoteSendText()
{
    QZ_LOG_AND_GO_ON(kSource, "EvernoteSendText", [] {
        const AVDoc doc = ActiveDocument();
        if (!doc) return;
        // The kinds of selection are tried in turn, and the first that matches decides: an empty
        // text from it sends nothing and does not fall through to the object tool.
        if (IsSelectionType(doc, "VeloxTextEditingAnnot_TextEdit")) {
            SendText(doc, EvernoteAnnotsSelectedText());
            return;
        }
        if (IsSelectionType(doc, "Text")) {
            std::optional<std::wstring> text;
            if (GetTextFromPDText(doc, static_cast<PDText>(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(doc)), text))
                SendText(doc, text);
            return;
        }
        SendText(doc, JoinedLines(EvernoteObjectToolTexts()));
    });
}

void EvernoteSendImage()
{
    QZ_LOG_AND_GO_ON(kSource, "EvernoteSendImage", [] {
        const AVDoc doc = ActiveDocument();
        if (!doc) return;
        // An image selected with the object tool comes first; the document's own selection is
        // asked only when there is none.
        if (const PDEImage image = EvernoteObjectToolImage()) {
            SendPDEImage(doc, image);
            return;
        }
        if (!IsSelectionType(doc, "Image")) return;
        const auto selection = static_cast<PDImageSelection>(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(doc));
        if (const PDEImage image = selection ? VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetImage)(selection) : nullptr)
            SendPDEImage(doc, image);
    });
}

void EvernoteSendObject()
{
    QZ_LOG_AND_GO_ON(kSource, "EvernoteSendObject", [] {
        const AVDoc doc = ActiveDocument();
        if (!doc) return;
        std::optional<std::wstring> text;
        if (IsSelectionType(doc, "Text")) {
            if (!GetTextFromPDText(doc, static_cast<PDText>(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(doc)), text))
                return;
        } else {
            // Images are sent one by one while the list is still being read, each as its own clip;
            // the texts are collected and follow as one clip afterwards. With text, image, text
            // selected, the image goes first and then both texts, joined by a line feed.
            text = JoinedLines(EvernoteObjectToolItems([&](PDEImage image) { SendPDEImage(doc, image); }));
        }
        if (text && !text->empty()) SendText(doc, text);
    });
}
