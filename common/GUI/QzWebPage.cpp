#include "QzWebPage.h"
#include "Utf8.h"

#include <algorithm>
#include <cwctype>

#include <wx/process.h>
#include <wx/utils.h>

#include "CommonStringIds.h"
#include "QzHostServices.h"
#include "Utilities/QzModuleStrings.h"
#include "Converters/QzText.h"
#include "model/StringFormat.h"

bool QzIsWebPageAddress(const std::wstring& url)
{
    std::wstring start = url.substr(0, 8);
    std::transform(start.begin(), start.end(), start.begin(), [](wchar_t c) { return std::towlower(c); });
    return (start.starts_with(L"http://") && url.size() > 7) || (start.starts_with(L"https://") && url.size() > 8);
}

namespace {

void ReportNoBrowser(const std::wstring& url)
{
    QzAlertWarning(vx::fw::StringFormat::Format(QzLoadString(CommonStringIds::kNoBrowserStarted).c_str(), url.c_str()));
}

// xdg-open ends with a failure when it finds no browser to start (or cannot run at all); the user
// is told instead of the link doing nothing.
class BrowserStart : public wxProcess {
public:
    explicit BrowserStart(std::wstring url) : m_url(std::move(url)) {}

    void OnTerminate(int, int status) override
    {
        if (status != 0) ReportNoBrowser(m_url);
        delete this;
    }

private:
    std::wstring m_url;
};

}  // namespace

bool QzOpenWebPage(const std::wstring& url)
{
    std::string address;
    if (!QzIsWebPageAddress(url) || !vx::Utf8::Encode(url, vx::Utf8Policy::Strict, address)) return false;
    const char* const argv[] = {"xdg-open", address.c_str(), nullptr};
    // The watcher deletes itself when xdg-open ends.
    if (wxExecute(argv, wxEXEC_ASYNC, new BrowserStart(url)) > 0) return true;
    ReportNoBrowser(url);
    return false;
}
