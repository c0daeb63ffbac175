// The plug-in library loaded over the real core and the host's tables, driven as the host
// drives it: handshake, procedures, its "WebDav" table and the dialog entries it takes over.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "DavPeerReplies.h"
#include "PlugInLibrary.h"
#include "RaisedError.h"
#include "ScriptedHttpPeer.h"
#include "TestPaths.h"
#include "Utf8.h"
#include "host/HostSession.h"
#include "Converters/CASText2CT.h"
#include "VxErrors.h"
#include "VxPlugin.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Plays the host for a plug-in library, checking what it leaves in shared tables and what it sends
// to a server. The first test walks through handshake, table export and import, init and unload,
// and looks at the dialog slots and the published table along the way. The other tests share a
// fixture that loads and initialises the library, looks its file system up by name and calls it
// through function pointers. Two of them add a scripted HTTP peer and compare the requests it
// recorded with the expected sequence. Clean-up runs in one order throughout: unload, session
// stop, dlclose.
constexpr int kOpenSlot = AVAppOpenDialog_Internal_Slot;
constexpr int kSaveSlot = AVAppSaveDialog_Internal_Slot;

// Not reset anywhere, so the check for exactly one call holds only while nothing else in the
// process has reached HostOpenDialog before it.
int gOpenCalls = 0;

// The host's dialogs, as far as this test needs them.
ASBool HostOpenDialog(AVOpenSaveDialogParams*, ASFileSys*, ASPathName**, ASUns16* count, ASInt16*)
{
    ++gOpenCalls;
    *count = 2;
    // The result 1 and the count 2 differ, so the test can tell that the return value and the
    // out-parameter each came back through the plug-in's entry.
    return 1;
}
// No test calls the save slot; only this function's address matters, compared after init and again
// after unload.
ASBool HostSaveDialog(AVOpenSaveDialogParams*, ASFileSys*, ASPathName*, ASInt16*) { return 0; }

// Gives null when no table is registered under the name, which the first test relies on before
// init and after unload.
HFT TableNamed(const char* name)
{
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name), &version);
}

// Changes the live table, so later calls through the slot reach the new entry. The dialogs go in
// before init, so that the plug-in finds them as the ones to take over and restore. The URL check
// and the alert go in after init, which works because they are looked up at the time of the call.
void PutHostEntry(int slot, HFTEntry entry) { VX_ENTRY(gASHFT, AS_HFTReplaceEntry)(gZevaDoriHFT.table, slot, entry, 0); }

// Loads the library and runs the host's handshake and its main procedure.
bool LoadPlugIn(void*& library, PluginRecord& record)
{
    library = OpenPlugInLibrary(vxtest::BuildPath(VPWEBDAV_PATH).c_str(), record);
    return library != nullptr;
}

ASBool BlockEveryAddress(const char*) { return 0; }
ASBool AllowEveryAddress(const char*) { return 1; }
ASInt32 SayYes(AVAlertParams*) { return 1; }

}  // namespace

TEST(WebDavPlugIn, TakesTheHostsDialogsPublishesItsTableAndGivesBothBackAtUnload)
{
    HostSession session;
    ASSERT_TRUE(session.Start(std::getenv("VX_BIN_DIR"))) << session.Error();
    PutHostEntry(kOpenSlot, reinterpret_cast<HFTEntry>(&HostOpenDialog));
    PutHostEntry(kSaveSlot, reinterpret_cast<HFTEntry>(&HostSaveDialog));

    void* library = nullptr;
    PluginRecord record;
    ASSERT_TRUE(LoadPlugIn(library, record));
    // Nothing but the two entry points is visible from outside.
    EXPECT_EQ(dlsym(library, "_Z16WebDavGetFileSysv"), nullptr);
    const PIProcedureBlock& plugin = record.procedures;
    EXPECT_EQ(plugin.handshake(), 1);
    EXPECT_STREQ(VX_ENTRY(gCoreHFT, Core_AtomToString)(plugin.getName()), "VELOXZENIT:WebDav");
    EXPECT_EQ(plugin.exportHFTs(), 1);
    EXPECT_EQ(plugin.importHFTs(), 1);
    EXPECT_EQ(plugin.fillInfoCab, nullptr);
    // Still null after exportHFTs and importHFTs have both succeeded: the table appears with init,
    // not with the export step.
    EXPECT_EQ(TableNamed("WebDav"), nullptr);

    EXPECT_EQ(plugin.init(), 1);
    // A pointer to the live table, not a copy, so the same variable shows the slots after init and
    // again after unload.
    HFT host = gZevaDoriHFT.table;
    EXPECT_NE(host[kOpenSlot], reinterpret_cast<HFTEntry>(&HostOpenDialog));
    EXPECT_NE(host[kSaveSlot], reinterpret_cast<HFTEntry>(&HostSaveDialog));
    // A caller of the table reaches the host's dialog through the plug-in's entry.
    ASUns16 count = 0;
    AVOpenSaveDialogParams params;
    params.flags = kAVOpenSaveAllowAllFiles;
    EXPECT_EQ(reinterpret_cast<AVAppOpenDialog_Internal_Proc>(host[kOpenSlot])(&params, nullptr, nullptr, &count, nullptr),
              1);
    EXPECT_EQ(gOpenCalls, 1);
    EXPECT_EQ(count, 2);

    HFT webDav = TableNamed("WebDav");
    ASSERT_NE(webDav, nullptr);
    EXPECT_EQ(TableNamed("WebDav"), webDav);
    // Fatal, since slot 1 is called below through a cast pointer and a null there would crash the
    // test.
    ASSERT_NE(webDav[1], nullptr);
    ASSERT_NE(webDav[2], nullptr);
    const auto fileSys = reinterpret_cast<ASFileSys (*)()>(webDav[1])();
    EXPECT_NE(fileSys, nullptr);
    EXPECT_EQ(reinterpret_cast<ASFileSys (*)()>(webDav[1])(), fileSys);

    plugin.unload();
    EXPECT_EQ(host[kOpenSlot], reinterpret_cast<HFTEntry>(&HostOpenDialog));
    EXPECT_EQ(host[kSaveSlot], reinterpret_cast<HFTEntry>(&HostSaveDialog));
    EXPECT_EQ(TableNamed("WebDav"), nullptr);
    session.Stop();
    // Last, because unload is code inside the library and must still be mapped when it runs.
    dlclose(library);
}

// The plug-in initialised over the real core and the host's tables, with its file system.
class WebDavFileSysTest : public ::testing::Test {
protected:
    // Each ASSERT leaves SetUp at the first failure. GoogleTest then skips the test body but still
    // runs TearDown, which therefore has to cope with a half-finished set-up.
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Start(std::getenv("VX_BIN_DIR"))) << m_session.Error();
        ASSERT_TRUE(LoadPlugIn(m_library, m_record));
        ASSERT_EQ(m_record.procedures.init(), 1);
        dav = VX_ENTRY(gASHFT, AS_FileSysFromName)(AtomOf("ASFileSysDav"));
        ASSERT_NE(dav, nullptr);
    }
    void TearDown() override
    {
        if (m_record.procedures.unload) m_record.procedures.unload();
        m_session.Stop();
        if (m_library) dlclose(m_library);
    }

    static Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }
    // The caller owns the path name and must release it through AS_FileSysReleasePathName before
    // TearDown unloads the file system behind it.
    ASPathName Make(const wchar_t* url) const
    {
        return VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(dav, AtomOf("Wstring"), url, nullptr);
    }

    // Belongs to the plug-in: tests use it but do not release it, and it must not be used after
    // unload.
    ASFileSys dav = nullptr;

private:
    HostSession m_session;
    void* m_library = nullptr;
    PluginRecord m_record;
};

TEST_F(WebDavFileSysTest, PathNamesNameTheDocumentByItsUrlAndItsWorkingCopy)
{
    const Atom narrow = AtomOf("Cstring");
    auto make = [this](const wchar_t* url) { return Make(url); };
    ASPathName byName = make(L"http://localhost:8/dav/folder/Report.pdf");
    ASPathName byAddress = make(L"http://127.0.0.1:8/dav/folder/Report.pdf");
    ASPathName otherCase = make(L"http://127.0.0.1:8/dav/folder/report.pdf");
    // Port and path are equal and only the host is spelled differently, so the comparison goes by
    // the address the host resolves to.
    EXPECT_TRUE(dav->isSameFile(0, byName, byAddress));
    EXPECT_FALSE(dav->isSameFile(0, byName, otherCase)) << "a server may tell the two apart";
    // A host no resolver answers (a label longer than DNS allows) keeps its name in the key.
    const std::wstring host = std::wstring(64, L'x') + L".example";
    // The label has 64 characters, one more than the 63 DNS permits, so the result does not depend
    // on how the local network answers unknown names.
    ASPathName named = make((L"http://" + host + L"/dav/Report.pdf").c_str());
    // Scheme and host are in capitals here and the path is unchanged; the next name changes only
    // the path. Together they show that case is ignored up to the host and counts after it.
    ASPathName shouted = make((L"HTTP://" + std::wstring(64, L'X') + L".EXAMPLE/dav/Report.pdf").c_str());
    ASPathName renamed = make((L"http://" + host + L"/dav/REPORT.pdf").c_str());
    EXPECT_TRUE(dav->isSameFile(0, named, shouted)) << "host names know no case";
    EXPECT_FALSE(dav->isSameFile(0, named, renamed));

    char name[64];
    EXPECT_EQ(dav->getName(byName, name, sizeof name), 0);
    EXPECT_STREQ(name, "Report.pdf");
    // A short buffer is not an error: size 4 leaves room for three characters and the terminating
    // zero, so "Report.pdf" becomes "Rep" and the result is still 0.
    EXPECT_EQ(dav->getName(byName, name, 4), 0);
    EXPECT_STREQ(name, "Rep");
    ASText shown = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    // The text shows the URL as it was given, with "localhost", although comparison treats it as
    // equal to the numeric address.
    EXPECT_EQ(dav->displayASTextFromPath(byName, shown), 0);
    EXPECT_STREQ(CASText2CT(shown).Get(), L"http://localhost:8/dav/folder/Report.pdf");
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(shown);
    // The platform path is the working copy, which one server named two ways shares.
    ASPlatformPath first = nullptr, second = nullptr;
    EXPECT_EQ(dav->acquirePlatformPath(byName, narrow, &first), 0);
    EXPECT_EQ(dav->acquirePlatformPath(byAddress, narrow, &second), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(second));
    // No open has run in this test yet, so the working copy exists before any download.
    EXPECT_TRUE(std::filesystem::exists(reinterpret_cast<const char*>(first)));
    dav->releasePlatformPath(first);
    dav->releasePlatformPath(second);

    // Bad arguments are raised as errors rather than returned as codes, so RaisedBy has to run
    // each call and hand back what was raised.
    EXPECT_EQ(RaisedBy([&] { make(nullptr); }).code, kVxErrBadParameter);
    EXPECT_EQ(RaisedBy([&] { dav->getName(byName, nullptr, 4); }).code, kVxErrBadParameter);
    const Atom other = AtomOf("Other");
    EXPECT_EQ(RaisedBy([&] { dav->acquirePlatformPath(byName, other, &first); }).code, kVxErrBadParameter);
    // An address the host's policy refuses is not asked for.
    PutHostEntry(AVAppCheckURLAccess_Internal_Slot, reinterpret_cast<HFTEntry>(&BlockEveryAddress));
    MDFile file = nullptr;
    EXPECT_EQ(dav->open(byName, kASFileRead, &file), 10);
    EXPECT_EQ(file, nullptr);

    for (ASPathName path : {byName, byAddress, otherCase, named, shouted, renamed})
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(dav, path);
}

TEST_F(WebDavFileSysTest, AnOpenWhoseDownloadFailsReleasesTheLockItTook)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    PutHostEntry(AVAppCheckURLAccess_Internal_Slot, reinterpret_cast<HFTEntry>(&AllowEveryAddress));
    PutHostEntry(AVAlertWithParams_Internal_Slot, reinterpret_cast<HFTEntry>(&SayYes));
    ASPathName path = Make(vx::Utf8::ToWide(peer.Url("/dav/doc.pdf"), vx::Utf8Policy::Replace).c_str());

    // The replies are used up in the order of the requests: OPTIONS, HEAD, PROPFIND, LOCK, then
    // the GET that fails with 500, and 204 for the UNLOCK. An extra or missing request would shift
    // every later reply.
    ASSERT_TRUE(peer.Script({Status("200", "OK", {{"DAV", "1,2"}, {"Allow", "OPTIONS, LOCK, UNLOCK"}}),
                             Status("200", "OK", {{"Content-Length", "10"}}),
                             Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"exclusive"})),
                             Xml("200", "OK", LockDiscovery("D", {"opaquelocktoken:taken"})),
                             Status("500", "Internal Server Error"), Status("204", "No Content")}));
    MDFile file = nullptr;
    EXPECT_NE(dav->open(path, kASFileRead, &file), 0);
    EXPECT_EQ(file, nullptr);
    std::vector<std::string> methods;
    const auto requests = peer.Requests();
    for (const auto& request : requests) methods.push_back(request.method);
    // Fatal, because back() on the next line needs at least one request.
    ASSERT_EQ(methods, (std::vector<std::string>{"OPTIONS", "HEAD", "PROPFIND", "LOCK", "GET", "UNLOCK"}));
    // Searched for rather than compared whole, since WebDAV puts the token in angle brackets in
    // this header.
    EXPECT_NE(requests.back().Header("Lock-Token").find("opaquelocktoken:taken"), std::string::npos);

    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(dav, path);
}

TEST_F(WebDavFileSysTest, ASecondOpenOfAnOpenDocumentReadsItsCopyAndLeavesTheLockToTheFirst)
{
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    PutHostEntry(AVAppCheckURLAccess_Internal_Slot, reinterpret_cast<HFTEntry>(&AllowEveryAddress));
    PutHostEntry(AVAlertWithParams_Internal_Slot, reinterpret_cast<HFTEntry>(&SayYes));
    const std::wstring url = vx::Utf8::ToWide(peer.Url("/dav/doc.pdf"), vx::Utf8Policy::Replace);
    // Two separate path names from one URL, so the sharing tested below must come from the
    // document they name and not from the pointer.
    ASPathName first = Make(url.c_str()), second = Make(url.c_str());
    // One set of replies for three opens: the second and third must manage without the server. The
    // last reply, 204, is for the UNLOCK at the final close.
    ASSERT_TRUE(peer.Script({Status("200", "OK", {{"DAV", "1,2"}, {"Allow", "OPTIONS, LOCK, UNLOCK"}}),
                             Status("200", "OK", {{"Content-Length", "7"}}),
                             Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"exclusive"})),
                             Xml("200", "OK", LockDiscovery("D", {"opaquelocktoken:held"})),
                             Status("200", "OK", {}, "%PDF-1x"), Status("204", "No Content")}));
    // Asks the peer afresh at each call, so the list can be checked both between the two closes
    // and after the last one.
    const auto methods = [&peer] {
        std::vector<std::string> sent;
        for (const auto& request : peer.Requests()) sent.push_back(request.method);
        return sent;
    };
    MDFile reader = nullptr, again = nullptr, writer = nullptr;
    ASSERT_EQ(dav->open(first, kASFileRead, &reader), 0);
    ASSERT_EQ(dav->open(second, kASFileRead, &again), 0);
    EXPECT_NE(dav->open(second, kASFileWrite | kASFileCreate, &writer), 0) << "the copy is not emptied under the reader";
    EXPECT_EQ(writer, nullptr);
    char bytes[8] = {};
    ASErrorCode error = 0;
    EXPECT_EQ(dav->read(bytes, 1, 7, again, &error), 7u);
    EXPECT_STREQ(bytes, "%PDF-1x");
    EXPECT_EQ(dav->close(again), 0);
    // Taken after the second reader has closed: the absence of UNLOCK shows that this close left
    // the lock alone.
    EXPECT_EQ(methods(), (std::vector<std::string>{"OPTIONS", "HEAD", "PROPFIND", "LOCK", "GET"}))
        << "fetched and locked once";
    // Cleared so that the next comparison cannot pass on bytes left over from the first read.
    std::fill(std::begin(bytes), std::end(bytes), 0);
    // The other handle has already read all 7 bytes, yet this one starts at the beginning: each
    // open keeps its own position.
    EXPECT_EQ(dav->read(bytes, 1, 7, reader, &error), 7u);
    EXPECT_STREQ(bytes, "%PDF-1x");
    EXPECT_EQ(dav->close(reader), 0);
    EXPECT_EQ(methods().back(), "UNLOCK");

    for (ASPathName path : {first, second}) VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(dav, path);
}
