/*
 * Checks how handlers for the closing of a document are registered, called and removed, and which
 * start-up records are refused. Register adds a handler whose client data is a name, OpenAndClose
 * opens and closes a one-page document to set off the notification, and the handlers append their
 * names to gCalls. The tests then compare that list with the calls expected. Handlers must be
 * registered before OpenAndClose, and SetUp empties the list because it outlives each fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CVxException.h"
#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"

namespace {
std::vector<std::string> gCalls;

void Recorder(PDDoc, void* clientData) { gCalls.push_back(static_cast<const char*>(clientData)); }

void Failing(PDDoc, void* clientData)
{
    gCalls.push_back(static_cast<const char*>(clientData));
    // Throws a plain int rather than a core error, so the broadcast has to cope with a foreign
    // exception too.
    throw 7;
}

AVNotificationProc Proc(void (*proc)(PDDoc, void*)) { return reinterpret_cast<AVNotificationProc>(proc); }
}  // namespace

class AVExtra : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }

    void Register(void (*proc)(PDDoc, void*), const char* name)
    {
        // The session's address stands as the owner, and the same owner, procedure and client data
        // are needed again to unregister.
        VX_ENTRY(session.avExtra, AVExtra_RegisterNotification)(kPDDocWillClose, &session, Proc(proc), (void*)name);
    }

    void OpenAndClose()
    {
        PDDoc doc = session.Open(CoreSession::TextPdf("notify.pdf", {"A"}));
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    CoreSession session;
};

TEST_F(AVExtra, HandlersRunInRegistrationOrderOnceEachAndAFailingOneDoesNotStopTheRest)
{
    Register(&Failing, "first");
    Register(&Recorder, "second");
    // This repeats the registration above in every argument, so it must add no second call. The
    // same procedure with other client data, as for "third", counts as a separate handler.
    Register(&Recorder, "second");
    Register(&Recorder, "third");
    OpenAndClose();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(AVExtra, UnregisteredHandlerIsNotCalled)
{
    Register(&Recorder, "kept");
    Register(&Recorder, "gone");
    // Both registrations share the procedure and owner, so only the client data tells which one
    // goes.
    VX_ENTRY(session.avExtra, AVExtra_UnregisterNotification)(kPDDocWillClose, &session, Proc(&Recorder), (void*)"gone");
    OpenAndClose();
    EXPECT_EQ(gCalls, std::vector<std::string>{"kept"});
}

TEST_F(AVExtra, RefusesBadRegistrationsAndRecords)
{
    auto registerNotification = VX_ENTRY(session.avExtra, AVExtra_RegisterNotification);
    EXPECT_EQ(RaisedCode([&] { registerNotification(kPDDocWillClose, nullptr, nullptr, nullptr); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { registerNotification(1001, nullptr, Proc(&Recorder), nullptr); }), kVxErrBadParameter);

    AVExtraInitRecord record;
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.avExtra, AVExtra_Initialize)(&record); }), 0);
    // A fresh record has been accepted just above; with size set to 528 it is refused.
    record.size = 524 + 4;
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.avExtra, AVExtra_Initialize)(&record); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.avExtra, AVExtra_Initialize)(nullptr); }), kVxErrBadRecord);
}
