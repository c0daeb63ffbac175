/*
 * Builds the HTTP replies and XML bodies that tests script into the peer. Status fills in a reply
 * and Xml adds the XML content type to it, while the two lock builders return a body only. Text is
 * inserted as given, without XML escaping.
 */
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

// The prefix must not be empty, since it is always written with a colon. Each token gets its own
// activelock, and no tokens give an empty lockdiscovery.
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

std::string SupportedLock(const std::string& p, const std::string& ns, const std::vector<std::string>& scopes,
                          const std::string& status)
{
    // With an empty prefix the elements carry no colon and the namespace becomes the default one.
    // With D they read D:prop and the binding is xmlns:D.
    const std::string b = p.empty() ? "" : p + ":";
    const std::string binding = p.empty() ? "xmlns=\"" + ns + "\"" : "xmlns:" + p + "=\"" + ns + "\"";
    std::string body = "<?xml version=\"1.0\"?><" + b + "multistatus " + binding + "><" + b + "response><" + b +
                       "href>/dav/doc.pdf</" + b + "href><" + b + "propstat><" + b + "prop><" + b + "supportedlock>";
    // The scope is written as an element name, so "shared" with prefix D gives <D:shared/>.
    for (const std::string& scope : scopes)
        body += "<" + b + "lockentry><" + b + "lockscope><" + b + scope + "/></" + b + "lockscope><" + b +
                "locktype><" + b + "write/></" + b + "locktype></" + b + "lockentry>";
    // This status belongs to the property, not to the HTTP reply: a 207 reply can still report the
    // property as not found here.
    return body + "</" + b + "supportedlock></" + b + "prop><" + b + "status>" + status + "</" + b + "status></" + b +
           "propstat></" + b + "response></" + b + "multistatus>";
}
