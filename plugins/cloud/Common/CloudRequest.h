// One cloud request, carried from the thread that makes it to the completion that consumes it.
#pragma once

#include <memory>
#include <string>

#include "CJsonDocument.h"
#include "CQzWinInet.h"
#include "CloudTypes.h"

struct CloudRequest {
    std::wstring body;  // the form string
    std::wstring email;
    std::wstring password;
    std::wstring token;
    std::wstring name;
    std::wstring pathSuffix;  // the e-mail address of an account request, the document id of a result page
    std::unique_ptr<CJsonDocument> reply;
    CloudRequestKind kind = kCloudSignUp;
    CQzWinInet client;
    bool async = false;
};
