// Replies of the scripted WebDAV peer that several tests give.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ScriptedHttpPeer.h"

ScriptedHttpPeer::Reply Status(const std::string& status, const std::string& reason,
                               std::vector<std::pair<std::string, std::string>> headers = {},
                               const std::string& body = {});
ScriptedHttpPeer::Reply Xml(const std::string& status, const std::string& reason, const std::string& body);
// A lock-discovery reply with the prefix bound to "DAV:", naming the tokens (as Apache writes
// them, between line breaks) and the owner.
std::string LockDiscovery(const std::string& p, const std::vector<std::string>& tokens, const std::string& owner = {});
// A PROPFIND reply for D:supportedlock with these lock entries ("exclusive" or "shared"), the
// prefix bound to the namespace given.
std::string SupportedLock(const std::string& p, const std::string& ns, const std::vector<std::string>& scopes,
                          const std::string& status = "HTTP/1.1 200 OK");
