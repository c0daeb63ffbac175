// The web address of the maker's link-redirector service for a link id.
#pragma once

#include <string>

// The edition names and their product codes, as the installation configures them.
inline constexpr const char kQzEditionName[] = "Velox Zenit";
inline constexpr const wchar_t kQzEditionCode[] = L"Zenithal";
inline constexpr const char kQzReaderEditionName[] = "Velox Zenit Reader";
inline constexpr const wchar_t kQzReaderEditionCode[] = L"ZenithalReader";

// params holds extra "key=value" pairs joined by "&". Every value is percent-encoded and each
// placeholder of the template is filled once, so no value can change the address's query.
void GetLinkRedirectorURL(std::wstring& url, const std::wstring& linkId, const std::wstring& params);
