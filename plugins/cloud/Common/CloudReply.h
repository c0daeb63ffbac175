// What the cloud client reads from the service's JSON replies.
#pragma once

#include <string>

#include "CJsonDocument.h"
#include "CloudTypes.h"

// Whether the reply accepts a request of that kind; a reply without parsed text fails every kind.
bool CheckReplyStatus(const CJsonDocument& reply, CloudRequestKind kind);
// First name, a space and last name when both are there, else the first name alone.
std::wstring GetFullNameFromReply(CloudRequestKind kind, const CJsonDocument& reply);
