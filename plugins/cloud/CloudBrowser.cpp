/*
 * Checks an address and passes it to the recorder if one is set, otherwise to the browser.
 */
#include "CloudBrowser.h"

#include "GUI/QzWebPage.h"

namespace {

CloudBrowser::Recorder& TheRecorder()
{
    static CloudBrowser::Recorder recorder;
    return recorder;
}

}  // namespace

bool CloudBrowser::Open(const std::wstring& address)
{
    // Checked before the recorder, so a refused address is not recorded either.
    if (!QzIsWebPageAddress(address)) return false;
    if (TheRecorder()) {
        TheRecorder()(address);
        return true;
    }
    return QzOpenWebPage(address);
}

void CloudBrowser::SetRecorder(Recorder recorder) { TheRecorder() = std::move(recorder); }
