// What a user can do something about, read from a failed request: the plug-in's string id that
// names the cause, or 0 when the failure has no cause of its own to name.
#pragma once

#include <string>

// A refusing HTTP status: a redirect (3xx, never followed), access (401, 403), a lock of someone
// else (423), a full server (507).
int DavCauseOfStatus(int status);
// libcurl's code of a request that got no reply: a refused or untrusted certificate, a server out
// of reach, a connection lost on the way, a server too slow, a transfer the user cancelled.
int DavCauseOfTransfer(int curlCode);
// A status the plug-in has no words of its own for, in plain words: the server refused the
// request, or failed at it (5xx), with the status and what it stands for ("431 Request Header
// Fields Too Large").
std::wstring DavStatusExplanation(int status);
