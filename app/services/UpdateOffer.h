// The offer in the update service's reply: where the update and the upgrade are, their versions
// and the pages that describe them.
#pragma once

#include <string>

struct UpdateOffer {
    std::wstring update;
    std::wstring updateVersion;
    std::wstring updateDetails;
    std::wstring upgrade;
    std::wstring upgradeVersion;
    std::wstring upgradeDetails;

    // Takes what the reply document offers; false when it is not a reply.
    bool Read(const std::string& document);
};
