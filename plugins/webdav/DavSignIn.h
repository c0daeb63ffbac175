// The user names and passwords WebDAV servers asked for, kept in this process's memory for the
// rest of the run by server and realm, and never written anywhere (no file, registry value, log
// or message). A name and password typed into an address ("http://name:password@host/...") are
// taken out of it: the address goes on without them, and they are tried once, for the first
// realm of that server that asks.
#pragma once

#include <string.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class DavSignIn {
public:
    struct Credentials {
        std::string user;
        std::string password;
        ~Credentials() { explicit_bzero(password.data(), password.size()); }
    };
    // Who asks: the server ("http://host:port", in lower case) and the realm its challenge names;
    // the way of signing in it takes ("digest" or "basic", empty when it offers neither in a form
    // the network library answers, such as Digest with an algorithm it lacks) and the
    // folder of the address asked for ("/dav/"), below which the same sign-in serves.
    struct Challenge {
        std::string server;
        std::string realm;
        std::string scheme = {};
        std::string space = {};
    };
    // Asks the user for a name and password; nothing when they cancel. `user` is proposed;
    // `rejected` says the server refused the last ones.
    using Prompt = std::function<std::optional<Credentials>(const Challenge&, const std::string& user, bool rejected)>;

    // The challenge of a 401 reply to the URL, from its "WWW-Authenticate" header.
    static Challenge ChallengeOf(const std::string& url, const std::string& authenticate);
    // The address without its user information; a name and password in it are kept for its server.
    static std::string TakeFromAddress(const std::string& url);
    static std::wstring TakeFromAddress(const std::wstring& url);

    // The name and password for the challenge: the ones the server took before, else those an
    // address brought for the server.
    static std::optional<Credentials> Known(const Challenge& challenge);
    // Taken for the challenge's realm, and sent at once to addresses below its folder.
    static void Keep(const Challenge& challenge, const Credentials& credentials);
    // What a request to the URL sends before any challenge: the name and password the server
    // took for the folder it lies in, with that challenge.
    static std::optional<std::pair<Challenge, Credentials>> KnownFor(const std::string& url);
    // The server refused them: neither the kept nor the address's ones are tried again.
    static void Forget(const Challenge& challenge);
    // On the user-interface thread, whichever thread asks; nothing without one.
    static std::optional<Credentials> Ask(const Challenge& challenge, const std::string& user, bool rejected);

    // The sign-in dialog asks unless a prompt is set; an empty one puts the dialog back.
    static void SetPrompt(Prompt prompt);
    // Everything kept goes (the plug-in unloads).
    static void ForgetAll();
};
