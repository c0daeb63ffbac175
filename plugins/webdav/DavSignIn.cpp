#include "DavSignIn.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "CQzProgressBarCtrl.h"
#include "DavSignInDialog.h"
#include "DavAddress.h"
#include "Utf8.h"

namespace {

struct Kept {
    std::mutex mutex;
    // By server and realm: what the server took.
    std::map<std::pair<std::string, std::string>, DavSignIn::Credentials> taken;
    // By server: what an address brought, not tried yet.
    std::map<std::string, DavSignIn::Credentials> offered;
    // By server: the challenges whose credentials were taken, with their folders.
    std::multimap<std::string, DavSignIn::Challenge> spaces;
    DavSignIn::Prompt prompt;
};

Kept& TheKept()
{
    static Kept kept;
    return kept;
}

// Before an assignment, which may reuse or free the old buffer without clearing it.
void Wipe(DavSignIn::Credentials& credentials)
{
    explicit_bzero(credentials.password.data(), credentials.password.size());
    credentials.password.clear();
}

std::string LowerCase(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where the authority of the URL starts and ends (after "://", before the path); npos when the
// URL has none.
std::pair<size_t, size_t> AuthorityOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {std::string::npos, std::string::npos};
    const size_t start = scheme + 3;
    return {start, std::min(url.find_first_of("/?#", start), url.size())};
}

// "scheme://host:port" in lower case, with the scheme's port when the URL names none.
std::string ServerOf(const std::string& url)
{
    const auto [start, end] = AuthorityOf(url);
    if (start == std::string::npos) return LowerCase(url);
    const std::string scheme = LowerCase(url.substr(0, start - 3));
    std::string host = url.substr(start, end - start);
    if (const size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    const size_t bracket = host.rfind(']');
    const size_t colon = host.rfind(':');
    const bool hasPort = colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
    if (!hasPort) host += scheme == "https" ? ":443" : ":80";
    return scheme + "://" + LowerCase(host);
}

// One challenge of a "WWW-Authenticate" header: its scheme in lower case and its parameters,
// names in lower case.
struct ParsedChallenge {
    std::string scheme;
    std::map<std::string, std::string> parameters;
};

// The header read as schemes, each followed by name=value parameters, values plain or quoted.
std::vector<ParsedChallenge> ChallengesOf(const std::string& authenticate)
{
    std::vector<ParsedChallenge> challenges;
    const size_t size = authenticate.size();
    size_t i = 0;
    while (i < size) {
        while (i < size && (authenticate[i] == ' ' || authenticate[i] == ',' || authenticate[i] == '\t')) ++i;
        const size_t nameStart = i;
        while (i < size && authenticate[i] != '=' && authenticate[i] != ' ' && authenticate[i] != ',') ++i;
        const std::string name = LowerCase(authenticate.substr(nameStart, i - nameStart));
        if (i >= size || authenticate[i] != '=') {
            if (!name.empty()) challenges.push_back({name, {}});
            continue;
        }
        std::string value;
        if (++i < size && authenticate[i] == '"') {
            for (++i; i < size && authenticate[i] != '"'; ++i) {
                if (authenticate[i] == '\\' && i + 1 < size) ++i;
                value += authenticate[i];
            }
            ++i;
        } else {
            for (; i < size && authenticate[i] != ',' && authenticate[i] != ' '; ++i) value += authenticate[i];
        }
        if (!challenges.empty()) challenges.back().parameters.emplace(name, value);
    }
    return challenges;
}

// Whether the network library can answer the challenge: Basic, or Digest with a nonce to answer
// and an algorithm it has.
bool Answerable(const ParsedChallenge& challenge)
{
    if (challenge.scheme == "basic") return true;
    if (challenge.scheme != "digest") return false;
    const auto nonce = challenge.parameters.find("nonce");
    if (nonce == challenge.parameters.end() || nonce->second.empty()) return false;
    const auto algorithm = challenge.parameters.find("algorithm");
    if (algorithm == challenge.parameters.end()) return true;
    static const char* const kAlgorithms[] = {"md5", "md5-sess", "sha-256", "sha-256-sess", "sha-512-256",
                                              "sha-512-256-sess"};
    return std::any_of(std::begin(kAlgorithms), std::end(kAlgorithms),
                       [&](const char* known) { return LowerCase(algorithm->second) == known; });
}

// The strongest challenge the network library answers, Digest before Basic; null when none.
const ParsedChallenge* ChosenOf(const std::vector<ParsedChallenge>& challenges)
{
    const ParsedChallenge* chosen = nullptr;
    for (const ParsedChallenge& challenge : challenges)
        if (Answerable(challenge) && (!chosen || (challenge.scheme == "digest" && chosen->scheme != "digest")))
            chosen = &challenge;
    return chosen;
}

// The realm of the challenge, else of the first one that names one.
std::string RealmOf(const std::vector<ParsedChallenge>& challenges, const ParsedChallenge* chosen)
{
    if (chosen && chosen->parameters.contains("realm")) return chosen->parameters.at("realm");
    for (const ParsedChallenge& challenge : challenges)
        if (challenge.parameters.contains("realm")) return challenge.parameters.at("realm");
    return {};
}

// The URL's path up to and including its last "/", without query or fragment.
std::string FolderOf(const std::string& url)
{
    const auto [start, end] = AuthorityOf(url);
    if (start == std::string::npos) return "/";
    const std::string path = url.substr(end, url.find_first_of("?#", end) - end);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "/" : path.substr(0, slash + 1);
}

}  // namespace

DavSignIn::Challenge DavSignIn::ChallengeOf(const std::string& url, const std::string& authenticate)
{
    const std::vector<ParsedChallenge> challenges = ChallengesOf(authenticate);
    const ParsedChallenge* chosen = ChosenOf(challenges);
    return {ServerOf(url), RealmOf(challenges, chosen), chosen ? chosen->scheme : std::string(), FolderOf(url)};
}

std::optional<std::pair<DavSignIn::Challenge, DavSignIn::Credentials>> DavSignIn::KnownFor(const std::string& url)
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    const std::string server = ServerOf(url), folder = FolderOf(url);
    const auto [first, last] = kept.spaces.equal_range(server);
    const Challenge* best = nullptr;
    for (auto it = first; it != last; ++it)
        if (folder.starts_with(it->second.space) && (!best || it->second.space.size() > best->space.size()))
            best = &it->second;
    if (!best) return std::nullopt;
    const auto found = kept.taken.find({best->server, best->realm});
    if (found == kept.taken.end()) return std::nullopt;
    return std::make_pair(*best, found->second);
}

std::wstring DavSignIn::TakeFromAddress(const std::wstring& url)
{
    const std::string bytes = vx::Utf8::FromWide(url, vx::Utf8Policy::Replace);
    const std::string clean = TakeFromAddress(bytes);
    return clean == bytes ? url : vx::Utf8::ToWide(clean, vx::Utf8Policy::Replace);
}

std::string DavSignIn::TakeFromAddress(const std::string& bytes)
{
    const auto [start, end] = AuthorityOf(bytes);
    if (start == std::string::npos || end == start) return bytes;
    const size_t at = bytes.rfind('@', end - 1);
    if (at == std::string::npos || at < start) return bytes;
    const std::string userInfo = bytes.substr(start, at - start);
    const std::string clean = bytes.substr(0, start) + bytes.substr(at + 1);
    const size_t colon = userInfo.find(':');
    Credentials credentials{DavAddress::Unescaped(userInfo.substr(0, colon)),
                            colon == std::string::npos ? std::string() : DavAddress::Unescaped(userInfo.substr(colon + 1))};
    if (!credentials.user.empty()) {
        Kept& kept = TheKept();
        std::lock_guard lock(kept.mutex);
        auto& offered = kept.offered[ServerOf(clean)];
        Wipe(offered);
        offered = std::move(credentials);
    }
    return clean;
}

std::optional<DavSignIn::Credentials> DavSignIn::Known(const Challenge& challenge)
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    if (auto found = kept.taken.find({challenge.server, challenge.realm}); found != kept.taken.end())
        return found->second;
    if (auto found = kept.offered.find(challenge.server); found != kept.offered.end()) return found->second;
    return std::nullopt;
}

void DavSignIn::Keep(const Challenge& challenge, const Credentials& credentials)
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    auto& taken = kept.taken[{challenge.server, challenge.realm}];
    Wipe(taken);
    taken = credentials;
    kept.offered.erase(challenge.server);
    std::erase_if(kept.spaces, [&](const auto& space) {
        return space.first == challenge.server && space.second.space == challenge.space;
    });
    if (!challenge.scheme.empty()) kept.spaces.emplace(challenge.server, challenge);
}

void DavSignIn::Forget(const Challenge& challenge)
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    kept.taken.erase({challenge.server, challenge.realm});
    kept.offered.erase(challenge.server);
    std::erase_if(kept.spaces, [&](const auto& space) {
        return space.first == challenge.server && space.second.realm == challenge.realm;
    });
}

std::optional<DavSignIn::Credentials> DavSignIn::Ask(const Challenge& challenge, const std::string& user, bool rejected)
{
    Prompt prompt;
    {
        Kept& kept = TheKept();
        std::lock_guard lock(kept.mutex);
        prompt = kept.prompt;
    }
    std::optional<Credentials> answer;
    CQzProgressBarCtrl::CallOnUiThread([&] {
        answer = prompt ? prompt(challenge, user, rejected) : DavSignInDialog::Ask(challenge, user, rejected);
    });
    return answer;
}

void DavSignIn::SetPrompt(Prompt prompt)
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    kept.prompt = std::move(prompt);
}

void DavSignIn::ForgetAll()
{
    Kept& kept = TheKept();
    std::lock_guard lock(kept.mutex);
    kept.taken.clear();
    kept.offered.clear();
    kept.spaces.clear();
}
