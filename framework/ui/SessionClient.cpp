#include "ui/SessionClient.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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

void OnSaveYourself(SmcConn connection, SmPointer, int, Bool shutdown, int, Bool)
{
    if (shutdown && wxTheApp) {
        wxCloseEvent end(wxEVT_END_SESSION);
        end.SetCanVeto(false);
        end.SetLoggingOff(true);
        wxTheApp->SafelyProcessEvent(end);
    }
    SmcSaveYourselfDone(connection, True);
}

void OnNothing(SmcConn, SmPointer) {}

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

SmPropValue ValueOf(const std::string& text)
{
    return {static_cast<int>(text.size()), const_cast<char*>(text.data())};
}

}  // namespace

std::unique_ptr<SessionClient> SessionClient::Join(const std::vector<std::string>& restartCommand)
{
    const char* manager = std::getenv("SESSION_MANAGER");
    if (!manager || !*manager || restartCommand.empty()) return nullptr;
    IceSetIOErrorHandler(&QuietIceError);
    SmcSetErrorHandler(&QuietSessionError);
    SmcCallbacks callbacks{};
    callbacks.save_yourself.callback = &OnSaveYourself;
    callbacks.die.callback = &OnNothing;
    callbacks.save_complete.callback = &OnNothing;
    callbacks.shutdown_cancelled.callback = &OnNothing;
    char* clientId = nullptr;
    char error[kErrorLength] = {};
    SmcConn connection = SmcOpenConnection(
        nullptr, nullptr, SmProtoMajor, SmProtoMinor,
        SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask,
        &callbacks, nullptr, &clientId, kErrorLength, error);
    std::free(clientId);
    if (!connection) return nullptr;
    auto client = std::make_unique<SessionClient>(connection);
    client->HandOverCommands(restartCommand);
    return client;
}

SessionClient::SessionClient(_SmcConn* connection) : m_connection(connection)
{
    m_watch = std::make_unique<ReadableWatch>(IceConnectionNumber(SmcGetIceConnection(m_connection)),
                                              [this] { OnReadable(); });
}

SessionClient::~SessionClient()
{
    m_watch.reset();
    if (m_connection) SmcCloseConnection(m_connection, 0, nullptr);
}

void SessionClient::HandOverCommands(const std::vector<std::string>& restartCommand)
{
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
    for (SmProp& record : records) pointers.push_back(&record);
    SmcSetProperties(m_connection, static_cast<int>(pointers.size()), pointers.data());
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
    SmcCloseConnection(m_connection, 0, nullptr);
    m_connection = nullptr;
}

}  // namespace vx::fw
