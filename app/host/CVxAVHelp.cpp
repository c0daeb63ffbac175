/*
 * Opens help in two ways: a topic number in an HTML help book, shown by a viewer window, or a
 * named document opened as a PDF. For a topic, the language picks the book, the topic text gives
 * the context number, and Display loads the book if it is not the current one. The viewer and the
 * path of its book live in one static record, which Display fills and Shutdown empties.
 */
#include "CVxAVHelp.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "CVxAVKnownFolders.h"
#include "CVxAVUtils.h"
#include "CoreLibrary.h"
#include "GUI/QzHostServices.h"
#include "NativePath.h"
#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "TypedHostEntry.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzLanguage.h"
#include "Registry/QzRegistryPath.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "html/view/WxHtmlModule.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr ASInt32 kLanguageFolder = 27;
constexpr ASInt32 kHelpFolder = 10;

// The help window and the book it shows.
struct HelpWindow {
    std::unique_ptr<vx::html::HtmlHelpViewer> viewer;
    fs::path book;
};

HelpWindow& TheHelpWindow()
{
    // Made at first use and destroyed only at program exit, which is why Shutdown empties it
    // earlier.
    static HelpWindow help;
    return help;
}

// An install source that contains the partner marker selects the default language; otherwise the
// language of the user interface counts.
std::wstring HelpLanguage()
{
    if (QzReadInstallSource().find(kQzPartnerMarker) != std::wstring::npos) return GetDefaultLanguageCode();
    std::wstring code;
    CVxAVUtils::GetUILanguageCode(code);
    return code;
}

ASBool AVAppOpenHelpTopic_Internal(const char* topic)
{
    ProgramModuleScope scope;
    // Set inside the guarded block but declared outside it, so an exception leaves it false. The
    // note appears only when Display returned false, not after an exception.
    bool shown = false;
    QZ_LOG_AND_GO_ON(kSource, "AVAppOpenHelpTopic_Internal", [&] {
        // A null topic counts as an empty text and so asks for context 0.
        shown = CVxAVHelp::Display(CVxAVHelp::BookOf(HelpLanguage()), CVxAVHelp::ContextOf(topic ? topic : ""));
        if (!shown) QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kUserGuideMissing));
    });
    // A topic that failed to show is not reported as shown, also when the failure was an exception.
    return shown ? 1 : 0;
}

ASBool AVAppOpenHelpFile_Internal(const char* fileName)
{
    ProgramModuleScope scope;
    ASFileSys fileSys = nullptr;
    ASPathName pathName = nullptr;
    // "guide.pdf" leads to "Help/guide.pdf" below the program folder. A file that is not there
    // gives a non-zero result, so no attempt is made to open it.
    if (VX_ENTRY(gZevaDoriHFT, AVAcquireSpecialFilePathName_Internal)(kAVCategoryAllUsers, kHelpFolder, fileName,
                                                                       &fileSys, &pathName) != 0)
        return 0;
    AVDoc doc = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "AVAppOpenHelpFile_Internal",
               [&] { doc = VX_ENTRY(gZevaDoriHFT, AVDocOpenFromFile_Internal)(pathName, fileSys, nullptr); });
    // Reached also when opening raised, since the guard above logs the exception and goes on.
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    return doc ? 1 : 0;
}

}  // namespace

int CVxAVHelp::ContextOf(const std::string& topic)
{
    size_t i = 0;
    while (i < topic.size() && std::isspace(static_cast<unsigned char>(topic[i]))) ++i;
    long context = 0;
    // The bound is tested before each digit, so the value stops at nine digits and fits an int:
    // "1234567890" gives 123456789, and " 42abc" gives 42.
    for (; i < topic.size() && std::isdigit(static_cast<unsigned char>(topic[i])) && context < 100000000; ++i)
        context = context * 10 + (topic[i] - '0');
    return static_cast<int>(context);
}

fs::path CVxAVHelp::BookOf(const std::wstring& languageCode)
{
    std::wstring installed;
    const fs::path below = vx::NativePath::ToPath(languageCode) / kBookName;
    std::error_code error;
    // The error_code form of is_regular_file reports an unreadable path as false instead of
    // throwing, so the search goes on to the program's own folder.
    if (CVxAVKnownFolders::FolderPath(kAVCategoryAllUsers, kLanguageFolder, false, installed) == 0 &&
        fs::is_regular_file(vx::NativePath::ToPath(installed) / below, error))
        return vx::NativePath::ToPath(installed) / below;
    const fs::path own = fs::path(CoreLibrary::ProgramFolder()) /
                         vx::NativePath::ToPath(CVxAVKnownFolders::ProgramFolder(kAVCategoryAllUsers,
                                                                                 CVxAVKnownFolders::RunningMajor())) /
                         "Lang" / below;
    return fs::is_regular_file(own, error) ? own : fs::path();
}

bool CVxAVHelp::Display(const fs::path& book, int context)
{
    if (book.empty()) return false;
    HelpWindow& help = TheHelpWindow();
    // One book at a time: another language's book replaces the one shown.
    if (help.book != book) {
        std::string error;
        help.viewer = vx::html::WxHtmlModule::CreateHelpViewer(error);
        // Cleared before the new book is added: if that fails, the record names no book, and the
        // next call tries again instead of taking the empty viewer for a loaded one.
        help.book.clear();
        if (!help.viewer || !help.viewer->AddBook(vx::NativePath::FromPath(book))) return false;
        help.book = book;
    }
    // When the context is missing this is false, but the book stays loaded for the next call.
    return help.viewer->Display(context);
}

void CVxAVHelp::Shutdown()
{
    // A later Display would start afresh, because the empty book path differs from the one it is
    // given.
    TheHelpWindow() = HelpWindow();
}

void InstallHelpEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppOpenHelpTopic_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppOpenHelpFile_Internal);
}
