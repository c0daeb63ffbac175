/*
 * Starts one shared host session and gives tests real documents without a window. The first suite
 * to run creates the session, later suites find it and return early, and a global environment
 * deletes it after the last test. Each test gets its own scratch folder and an empty alert list.
 * Documents pass from Open to Close, while Change and TitleOf write and read the same info key
 * through the core's function table.
 */
#include "HeadlessDocuments.h"


#include <algorithm>
#include <cstdlib>

#include "services/CVxAVAppNotificationHandlers.h"
#include "document/CVxAVDocEntries.h"
#include "host/HostSession.h"
#include "services/ServiceEntryInstall.h"
#include "NativePath.h"
#include "ToolkitAssertions.h"
#include "Converters/CASText2CT.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "VxTestPdf.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

std::vector<std::wstring> HeadlessDocuments::s_alerts;

namespace {

HostSession* gSession = nullptr;
int gOwner;

void RecordAlert(ASText message)
{
    const CASText2CT text(message);
    // A null text still adds an entry, an empty one, so the number of recorded alerts stays right.
    HeadlessDocuments::s_alerts.push_back(text.Get() ? text.Get() : L"");
}

// No keyboard without a display: no key is held.
ASInt16 NoModifiers()
{
    return 0;
}

class HeadlessEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete gSession;
        gSession = nullptr;
    }
};

// Registered during static initialization, before RUN_ALL_TESTS; googletest owns the object and
// deletes it, so nothing here may.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

void HeadlessDocuments::SetUpTestSuite()
{
    if (gSession) return;
    vxtest::FailTestsOnToolkitAssertions();
    QzSetOwnerIdentity(&gOwner);
    InstallDocumentEntries();
    InstallServiceEntries();
    gSession = new HostSession;
    ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
    // As in the program: a closed document leaves the list of open ones.
    RegisterHostNotificationHandlers();
    // The casts drop the type check, so each replacement must keep the signature of the entry it
    // stands in for.
    gZevaDoriHFT.table[AVAlertNoteW_Internal_Slot] = reinterpret_cast<HFTEntry>(&RecordAlert);
    gZevaDoriHFT.table[AVSysGetModifiers_Internal_Slot] = reinterpret_cast<HFTEntry>(&NoModifiers);
    vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
}

void HeadlessDocuments::SetUp()
{
    m_folder = m_scratch.emplace("vx-headless").Path();
    s_alerts.clear();
}

void HeadlessDocuments::TearDown()
{
    // A test may have taken the folder's write permission away.
    std::error_code ignored;
    // Comes before the reset, since nothing can be removed from a folder without write permission;
    // the error_code overload keeps a failure from throwing.
    fs::permissions(m_folder, fs::perms::owner_all, ignored);
    m_scratch.reset();
}

std::unique_ptr<CVxAVDoc> HeadlessDocuments::Open(const std::string& path)
{
    auto doc = std::make_unique<CVxAVDoc>();
    const std::wstring wide = vx::NativePath::FromBytes(path);
    if (!doc->OnOpenDocument(wide)) return nullptr;
    doc->SetPathName(wide);
    return doc;
}

void HeadlessDocuments::Close(std::unique_ptr<CVxAVDoc>& doc)
{
    if (!doc) return;
    doc->OnCloseDocument();
    doc.reset();
}

std::string HeadlessDocuments::TextPdf(const std::string& name, const std::vector<std::string>& texts) const
{
    const std::string path = PathOf(name);
    // EXPECT and not ASSERT, which can't be used in a function that returns a value.
    EXPECT_TRUE(vxtest::WriteTextPdf(path, texts));
    return path;
}


void HeadlessDocuments::Change(CVxAVDoc& doc, const std::string& title)
{
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc.GetPDDoc(), "Title", title.data(),
                                                  static_cast<ASInt32>(title.size()));
}

std::string HeadlessDocuments::TitleOf(CVxAVDoc& doc)
{
    char title[64] = {};
    const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(doc.GetPDDoc(), "Title", title, sizeof title);
    // A negative length becomes 0 and yields an empty title.
    return std::string(title, static_cast<size_t>(std::max(length, 0)));
}
