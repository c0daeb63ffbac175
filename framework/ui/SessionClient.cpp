/*
 * Joins the desktop session on a detached thread, then serves it from the toolkit's event loop.
 * The constructor starts Join, which connects, sends the properties and parks the connection in
 * the shared Handover; TakeConnection, queued with CallAfter, moves it to m_connection and watches
 * its descriptor. From then on OnReadable lets the ICE library read messages and run the
 * callbacks, until the destructor or Leave closes the connection. The mutex in Handover settles
 * who closes a connection that arrives while the client is being destroyed.
 */
#include "ui/SessionClient.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <wx/app.h>
#include <wx/event.h>
// After wx: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include "ui/ReadableWatch.h"

namespace vx::fw {

namespace {

constexpr int kErrorLength = 256;

// A session manager that goes away must not end the program, as the libraries' own handlers would.
void QuietIceError(IceConn) {}
void QuietSessionError(SmcConn, Bool, int, unsigned long, int, int, SmPointer) {}

// A save request without shutdown, such as the one a manager makes of a newly registered client,
// is only answered. With shutdown, the event is processed before the answer goes out, so its
// handlers have run by then.
void OnSaveYourself(SmcConn connection, SmPointer, int, Bool shutdown, int, Bool)
{
    if (shutdown && wxTheApp) {
        wxCloseEvent end(wxEVT_END_SESSION);
        // The answer below is True whatever the handlers do, so they are told that a veto is not
        // possible.
        end.SetCanVeto(false);
        end.SetLoggingOff(true);
        wxTheApp->SafelyProcessEvent(end);
    }
    // The manager waits for this answer before it goes on, so it is due for both kinds of request.
    SmcSaveYourselfDone(connection, True);
}

void OnNothing(SmcConn, SmPointer) {}

// A user without a password entry is given by number, so there is still a value for SmUserID.
std::string UserName()
{
    const passwd* user = getpwuid(getuid());
    return user && user->pw_name ? user->pw_name : std::to_string(getuid());
}

// One property; the values must outlive the call that hands them over.
struct Property {
    const char* name;
    const char* type;
    std::vector<SmPropValue> values;
};

// Points into the text without copying it: the string must stay alive and unchanged until
// SmcSetProperties has returned.
SmPropValue ValueOf(const std::string& text)
{
    return {static_cast<int>(text.size()), const_cast<char*>(text.data())};
}

}  // namespace

// What the joining thread and the client share: the client while it lives, and a connection made
// but not yet taken.
struct SessionClient::Handover {
    std::mutex mutex;
    // Null once the client is destroyed, which tells Join to close the connection itself.
    SessionClient* client = nullptr;
    // Owned here between Join and TakeConnection; whoever swaps it for null under the mutex takes
    // over closing it.
    _SmcConn* connection = nullptr;
};

SessionClient::SessionClient(const std::vector<std::string>& restartCommand)
{
    const char* manager = std::getenv("SESSION_MANAGER");
    if (!manager || !*manager || restartCommand.empty()) return;
    m_handover = std::make_shared<Handover>();
    m_handover->client = this;
    try {
        // The thread gets its own copies of the shared pointer and the command, so neither depends
        // on the client living on.
        std::thread(&SessionClient::Join, m_handover, restartCommand).detach();
    } catch (const std::system_error&) {
        // No thread: the program runs outside the session, as without a manager.
    }
}

SessionClient::~SessionClient()
{
    // Set when Join has delivered but the queued TakeConnection has not run; that call is dropped
    // with this handler, so the connection is closed here.
    _SmcConn* untaken = nullptr;
    if (m_handover) {
        const std::lock_guard<std::mutex> lock(m_handover->mutex);
        m_handover->client = nullptr;
        untaken = std::exchange(m_handover->connection, nullptr);
    }
    if (untaken) SmcCloseConnection(untaken, 0, nullptr);
    // The watch goes before the connection, whose descriptor it watches.
    m_watch.reset();
    if (m_connection) SmcCloseConnection(m_connection, 0, nullptr);
}

void SessionClient::Join(const std::shared_ptr<Handover>& handover, const std::vector<std::string>& restartCommand)
{
    _SmcConn* connection = Connect(restartCommand);
    if (!connection) return;
    // Held until the call is queued: the destructor needs the same mutex to clear the client, so
    // it cannot go between the test and CallAfter.
    const std::lock_guard<std::mutex> lock(handover->mutex);
    if (!handover->client) {
        SmcCloseConnection(connection, 0, nullptr);
        return;
    }
    handover->connection = connection;
    handover->client->CallAfter(&SessionClient::TakeConnection);
}

_SmcConn* SessionClient::Connect(const std::vector<std::string>& restartCommand)
{
    // Both handlers apply to the whole process and are set before opening, so that a failure
    // during the handshake meets them too.
    IceSetIOErrorHandler(&QuietIceError);
    SmcSetErrorHandler(&QuietSessionError);
    SmcCallbacks callbacks{};
    callbacks.save_yourself.callback = &OnSaveYourself;
    callbacks.die.callback = &OnNothing;
    callbacks.save_complete.callback = &OnNothing;
    callbacks.shutdown_cancelled.callback = &OnNothing;
    char* clientId = nullptr;
    char error[kErrorLength] = {};
    // With no previous ID passed, the manager registers a new client. Each bit in the mask needs
    // its callback filled in above.
    SmcConn connection = SmcOpenConnection(
        nullptr, nullptr, SmProtoMajor, SmProtoMinor,
        SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask,
        &callbacks, nullptr, &clientId, kErrorLength, error);
    // The library allocates the ID; after a failed open it is still null, which free accepts.
    std::free(clientId);
    if (connection) HandOverCommands(connection, restartCommand);
    return connection;
}

void SessionClient::TakeConnection()
{
    {
        const std::lock_guard<std::mutex> lock(m_handover->mutex);
        m_connection = std::exchange(m_handover->connection, nullptr);
    }
    if (!m_connection) return;
    m_watch = std::make_unique<ReadableWatch>(IceConnectionNumber(SmcGetIceConnection(m_connection)),
                                              [this] { OnReadable(); });
}

void SessionClient::HandOverCommands(_SmcConn* connection, const std::vector<std::string>& restartCommand)
{
    // The name, the style byte and the command are only pointed to by the properties, so they are
    // kept in variables that last until the end of the method.
    const std::string user = UserName();
    char restartStyle = SmRestartIfRunning;
    std::vector<SmPropValue> restart;
    for (const std::string& argument : restartCommand) restart.push_back(ValueOf(argument));
    Property properties[] = {
        {SmProgram, SmARRAY8, {ValueOf(restartCommand.front())}},
        {SmUserID, SmARRAY8, {ValueOf(user)}},
        {SmRestartCommand, SmLISTofARRAY8, restart},
        {SmCloneCommand, SmLISTofARRAY8, {ValueOf(restartCommand.front())}},
        {SmRestartStyleHint, SmCARD8, {{1, &restartStyle}}},
    };
    std::vector<SmProp> records;
    for (Property& p : properties)
        records.push_back({const_cast<char*>(p.name), const_cast<char*>(p.type), static_cast<int>(p.values.size()),
                           p.values.data()});
    std::vector<SmProp*> pointers;
    // A second pass, since records may move its elements while it grows; pointers taken in the
    // first loop could be left dangling.
    for (SmProp& record : records) pointers.push_back(&record);
    SmcSetProperties(connection, static_cast<int>(pointers.size()), pointers.data());
}

void SessionClient::OnReadable()
{
    if (!m_connection) return;
    Bool replied = False;
    if (IceProcessMessages(SmcGetIceConnection(m_connection), nullptr, &replied) != IceProcessMessagesSuccess) Leave();
}

// The manager is gone: the watch is let go once its own callback has returned.
void SessionClient::Leave()
{
    if (wxTheApp) wxTheApp->CallAfter([watch = m_watch.release()] { delete watch; });
    // Clearing m_connection afterwards keeps the destructor from closing it twice and makes a
    // further OnReadable return at once.
    SmcCloseConnection(m_connection, 0, nullptr);
    m_connection = nullptr;
}

}  // namespace vx::fw
