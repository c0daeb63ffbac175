#include "DavPeerReplies.h"

ScriptedHttpPeer::Reply Status(const std::string& status, const std::string& reason,
                               std::vector<std::pair<std::string, std::string>> headers, const std::string& body)
{
    ScriptedHttpPeer::Reply reply;
    reply.status = status;
    reply.reason = reason;
    reply.headers = std::move(headers);
    reply.body = body;
    return reply;
}

ScriptedHttpPeer::Reply Xml(const std::string& status, const std::string& reason, const std::string& body)
{
    return Status(status, reason, {{"Content-Type", "text/xml; charset=\"utf-8\""}}, body);
}

std::string LockDiscovery(const std::string& p, const std::vector<std::string>& tokens, const std::string& owner)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + p + ":prop xmlns:" + p + "=\"DAV:\"><" + p +
                       ":lockdiscovery>";
    for (const std::string& token : tokens) {
        body += "<" + p + ":activelock><" + p + ":locktype><" + p + ":write/></" + p + ":locktype>";
        if (!owner.empty()) body += "<" + p + ":owner>" + owner + "</" + p + ":owner>";
        body += "<" + p + ":locktoken>\n<" + p + ":href>" + token + "</" + p + ":href>\n</" + p + ":locktoken></" + p +
                ":activelock>";
    }
    return body + "</" + p + ":lockdiscovery></" + p + ":prop>";
}

