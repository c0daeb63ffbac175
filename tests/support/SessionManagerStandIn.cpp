/*
 * Runs the manager's side of the X session protocol with libSM and libICE. Listen opens the
 * sockets and publishes their address in the environment, then a worker thread polls them and lets
 * the library call the static callbacks. The callbacks record what clients do in Server, and the
 * public methods read that state under its mutex or poll until it changes. EndSession only sets a
 * flag: the worker sends the actual request, so that the protocol traffic stays on one thread.
 */
#include "SessionManagerStandIn.h"

#include <poll.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include "Pump.h"

namespace {

constexpr int kErrorLength = 256;
// Used for both the worker's poll and the waiters' sleep, so a stop or an end request may go
// unnoticed for about this long.
constexpr int kPollMs = 20;

// Accepts clients by host alone, so they need no authentication cookie.
Bool AnyHost(char*) { return True; }
// The library's default handler exits the process. Returning from this one lets IceProcessMessages
// report the error to Handle instead.
void QuietIceError(IceConn) {}

void Sleep()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
}

}  // namespace

struct SessionManagerStandIn::Server {
    // Guards the five fields below, which the worker and the test's thread share. The listeners
    // and connections need no lock: Listen sets the listeners before the thread starts, and the
    // destructor touches both only after joining it.
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> properties;
    SmsConn client = nullptr;
    bool registered = false;
    bool endRequested = false;
    // -1 while no answer has come, then 1 for a successful save and 0 for a failed one.
    int saveDone = -1;
    std::atomic<bool> stopping = false;

    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    std::vector<IceConn> connections;
    std::thread thread;

    ~Server()
    {
        stopping = true;
        if (thread.joinable()) thread.join();
        // Frees only the session layer's part; the ICE connection beneath it is closed next.
        if (client) SmsCleanUp(client);
        for (IceConn connection : connections) IceCloseConnection(connection);
        if (listeners) IceFreeListenObjs(listenCount, listeners);
    }

    bool Listen(bool answers)
    {
        char error[kErrorLength] = {};
        IceSetIOErrorHandler(&QuietIceError);
        if (!SmsInitialize("VeloxTest", "1.0", &NewClient, this, &AnyHost, kErrorLength, error)) return false;
        if (!IceListenForConnections(&listenCount, &listeners, kErrorLength, error)) return false;
        for (int i = 0; i < listenCount; ++i) IceSetHostBasedAuthProc(listeners[i], &AnyHost);
        char* ids = IceComposeNetworkIdList(listenCount, listeners);
        // setenv copies the text, so the list can be freed. Programs started from now on inherit
        // the address.
        setenv("SESSION_MANAGER", ids, 1);
        free(ids);
        if (answers) thread = std::thread([this] { Serve(); });
        return true;
    }

    void Serve()
    {
        while (!stopping) {
            std::vector<pollfd> fds;
            // Listeners first, then connections in their own order: Handle maps the results back
            // by position. The list is rebuilt each round because connections come and go.
            for (int i = 0; i < listenCount; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
            for (IceConn connection : connections) fds.push_back({IceConnectionNumber(connection), POLLIN, 0});
            if (poll(fds.data(), fds.size(), kPollMs) > 0) Handle(fds);
            SendRequests();
        }
    }

    void Handle(const std::vector<pollfd>& fds)
    {
        for (int i = 0; i < listenCount; ++i) {
            if (!(fds[i].revents & POLLIN)) continue;
            IceAcceptStatus status;
            // A new connection goes to the end, so the positions of the polled ones still hold; it
            // is polled from the next round on, when its handshake continues through
            // IceProcessMessages.
            if (IceConn connection = IceAcceptConnection(listeners[i], &status)) connections.push_back(connection);
        }
        // With 2 listeners, fds[3] belongs to connections[1].
        for (size_t i = listenCount; i < fds.size(); ++i) {
            // Any event counts, not just readable data, so that a hang-up is processed too and
            // shows as an I/O error.
            if (!fds[i].revents) continue;
            IceConn connection = connections[i - listenCount];
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceCloseConnection(connection);
                // Only blanked here, as erasing at once would shift the connections still to be
                // visited.
                connections[i - listenCount] = nullptr;
            }
        }
        std::erase(connections, nullptr);
    }

    void SendRequests()
    {
        std::lock_guard lock(mutex);
        // A request made before the program is known stays pending until it is.
        if (!endRequested || !client) return;
        endRequested = false;
        // Announces a shutdown, with no interaction allowed and no hurry asked. Holding the mutex
        // is possible here because the callbacks that take it run from IceProcessMessages in
        // Handle.
        SmsSaveYourself(client, SmSaveLocal, True, SmInteractStyleNone, False);
    }

    static Status NewClient(SmsConn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks, char**)
    {
        // The library expects a manager to supply the full set of callbacks, and the mask must
        // name each one set. Those the tests do not need do nothing; each receives the Server as
        // its data.
        std::memset(callbacks, 0, sizeof *callbacks);
        callbacks->register_client = {&RegisterClient, data};
        callbacks->interact_request = {[](SmsConn, SmPointer, int) {}, data};
        callbacks->interact_done = {[](SmsConn, SmPointer, Bool) {}, data};
        callbacks->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, data};
        callbacks->save_yourself_phase2_request = {[](SmsConn, SmPointer) {}, data};
        callbacks->save_yourself_done = {&SaveYourselfDone, data};
        callbacks->close_connection = {&CloseConnection, data};
        callbacks->set_properties = {&SetProperties, data};
        callbacks->delete_properties = {[](SmsConn, SmPointer, int, char**) {}, data};
        // Answered with an empty list, since a client asking for its properties waits for a reply.
        callbacks->get_properties = {[](SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }, data};
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        return True;
    }

    static Server& Of(SmPointer data) { return *static_cast<Server*>(data); }

    static Status RegisterClient(SmsConn connection, SmPointer data, char* previousId)
    {
        // The callback owns this text. A previous id is not resumed: the client gets a newly
        // generated one.
        free(previousId);
        char* id = SmsGenerateClientID(connection);
        const Status replied = SmsRegisterClientReply(connection, id);
        free(id);
        std::lock_guard lock(Of(data).mutex);
        Of(data).registered = true;
        return replied;
    }

    static void SaveYourselfDone(SmsConn, SmPointer data, Bool success)
    {
        std::lock_guard lock(Of(data).mutex);
        Of(data).saveDone = success ? 1 : 0;
    }

    static void CloseConnection(SmsConn connection, SmPointer data, int count, char** reasons)
    {
        SmFreeReasons(count, reasons);
        SmsCleanUp(connection);
        std::lock_guard lock(Of(data).mutex);
        // Another client's connection may close without the program being forgotten.
        if (Of(data).client == connection) Of(data).client = nullptr;
    }

    // The program is the client that names its restart command (the toolkit may come and go on a
    // connection of its own).
    static void SetProperties(SmsConn connection, SmPointer data, int count, SmProp** props)
    {
        std::lock_guard lock(Of(data).mutex);
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(props[i]->name, SmRestartCommand) == 0) Of(data).client = connection;
            // One map serves all connections, so a property set again under the same name replaces
            // the earlier values.
            std::vector<std::string>& values = Of(data).properties[props[i]->name];
            values.clear();
            // Values are counted bytes without a guaranteed terminator, hence the explicit length.
            for (int v = 0; v < props[i]->num_vals; ++v)
                values.emplace_back(static_cast<const char*>(props[i]->vals[v].value), props[i]->vals[v].length);
            // The properties and their array belong to the callback, so each is freed after its
            // name and values have been copied.
            SmFreeProperty(props[i]);
        }
        free(props);
    }
};

SessionManagerStandIn::SessionManagerStandIn(bool answers) : m_server(std::make_unique<Server>())
{
    // A failed start leaves no server, which the other methods take as not listening.
    if (!m_server->Listen(answers)) m_server.reset();
}

SessionManagerStandIn::~SessionManagerStandIn()
{
    // Runs before m_server is destroyed, so the variable is gone before the sockets close.
    unsetenv("SESSION_MANAGER");
}

bool SessionManagerStandIn::IsListening() const { return m_server != nullptr; }

bool SessionManagerStandIn::WaitForClient()
{
    return m_server && vxtest::PumpUntil(
                           [this] {
                               std::lock_guard lock(m_server->mutex);
                               // Both are needed: registering alone may be the toolkit's
                               // connection, and the client is known only from its restart
                               // command.
                               return m_server->registered && m_server->client;
                           },
                           &Sleep);
}

std::vector<std::string> SessionManagerStandIn::Property(const std::string& name) const
{
    if (!m_server) return {};
    // The values are copied out under the lock, as the worker may replace them at any time.
    std::lock_guard lock(m_server->mutex);
    const auto found = m_server->properties.find(name);
    return found == m_server->properties.end() ? std::vector<std::string>{} : found->second;
}

bool SessionManagerStandIn::EndSession()
{
    if (!m_server) return false;
    {
        std::lock_guard lock(m_server->mutex);
        // Cleared first, so that an answer to an earlier request is not taken for this one's.
        m_server->saveDone = -1;
        m_server->endRequested = true;
    }
    return vxtest::PumpUntil(
               [this] {
                   std::lock_guard lock(m_server->mutex);
                   return m_server->saveDone != -1;
               },
               &Sleep) &&
           m_server->saveDone == 1;
}
