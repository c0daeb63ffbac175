/*
 * Fixture code for tests that open small generated PDFs in the running program and look at them
 * through the core's function tables. The suite sets locale, host entries and test preferences
 * once; after that a test builds a document with OpenPage or OpenObjects, drives controls with
 * SendCommand, and reads results back with Catalog, Get, IsName and InfoBytes. SaveAndReopen
 * replaces the document pointer, so the one passed in must not be used afterwards.
 */
#include "PropertiesTest.h"

#include <cstdlib>
#include <filesystem>

#include <wx/timer.h>

#include "NativePath.h"
#include "properties/CVxDocPropDlg.h"
#include "host/HostApplication.h"
#include "ObjectPdf.h"
#include "properties/PropertiesEntries.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr int kTestMajorVersion = 97;
constexpr int kWatchMs = 10;

}  // namespace

void PropertiesTest::SetUpTestSuite()
{
    // Dates and numbers as in the United States, whatever the machine's locale.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    InstallPropertiesEntries();
    DocumentTest::SetUpTestSuite();
    // Preference cabinets of a version no user has: read, never stored.
    TheHostApplication().preferences.Initialize(kTestMajorVersion);
}

CVxAVDoc* PropertiesTest::OpenObjects(const std::string& name, const std::vector<std::string>& bodies)
{
    const std::string path = PathOf(name);
    // EXPECT rather than ASSERT, because ASSERT macros need a function that returns void. A failed
    // open therefore comes back as null, and the calling test has to check for it.
    EXPECT_TRUE(ObjectPdf::Write(path, bodies));
    CVxAVDoc* doc = Open(path);
    EXPECT_NE(doc, nullptr) << name;
    return doc;
}

CVxAVDoc* PropertiesTest::OpenPage(const std::string& name, const std::string& catalogEntries,
                                   const std::string& pageEntries, const std::vector<std::string>& more)
{
    // Objects are numbered by position: catalog 1, page tree 2, page 3. The first body in more is
    // thus object 4, and pageEntries refers to it as "4 0 R".
    std::vector<std::string> bodies{"<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>",
                                    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + pageEntries + " >>"};
    bodies.insert(bodies.end(), more.begin(), more.end());
    return OpenObjects(name, bodies);
}

CVxAVDoc* PropertiesTest::SaveAndReopen(CVxAVDoc* doc)
{
    EXPECT_TRUE(doc->DoFileSave());
    // Copied before Close, since the document can no longer be asked for its path afterwards.
    const std::wstring path = doc->PathName();
    Close(*doc);
    CVxAVDoc* again = Open(vx::NativePath::ToBytes(path));
    EXPECT_NE(again, nullptr);
    return again;
}

CosObj PropertiesTest::Catalog(PDDoc pdDoc)
{
    return VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(pdDoc));
}

CosObj PropertiesTest::Get(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, VX_ENTRY(gCoreHFT, Core_AtomFromString)(key));
}

bool PropertiesTest::IsName(CosObj object, const char* name)
{
    // The type is compared first, so COS_NameValue is reached only for objects of type 4. Names
    // are compared as atoms, not as text.
    return VX_ENTRY(gCOSHFT, COS_ObjGetType)(object) == 4 &&
           VX_ENTRY(gCOSHFT, COS_NameValue)(object) == VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

std::string PropertiesTest::InfoBytes(PDDoc pdDoc, const char* key)
{
    // Called twice: with a null buffer to learn the length, then to fill a string of exactly that
    // size.
    const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, nullptr, 0);
    std::string bytes(static_cast<size_t>(length), '\0');
    VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, bytes.data(), length);
    return bytes;
}

void PropertiesTest::SendCommand(wxWindow* control, wxEventType type, int value)
{
    // Setting a wx control's value from code does not raise its command event, so handlers see a
    // change only when one is sent like this. It is processed before the call returns.
    wxCommandEvent event(type, control->GetId());
    event.SetInt(value);
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
}

int PropertiesTest::StartTabOfDialogOpenedBy(const std::function<void()>& step)
{
    int shownTab = -1;
    // The dialog may open at once or once the command's event is over: looked for until it shows.
    wxTimer watch;
    // The handler refers to locals of this function. That holds because the timer is itself a
    // local and stops when it is destroyed on return.
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CVxDocPropDlg*>(window); dialog && dialog->IsModal()) {
                // The tab is read before the dialog is told to end.
                shownTab = dialog->Tabs().Selection();
                dialog->EndDialog(CVxDocPropDlg::IdCancel);
            }
    });
    // Started before the step: if the step opens the dialog modally it does not return until the
    // dialog closes, and only a timer tick inside that modal loop can close it.
    watch.Start(kWatchMs);
    step();
    PumpUntil([&] { return shownTab >= 0; });
    return shownTab;
}
