/*
 * Records calls to the user interface instead of showing anything. Apart from String, which reads
 * the table loaded at construction, the calls log their thread first, and dialogs answer from
 * public fields that a test sets beforehand.
 */
#include "FakeCloudUi.h"
#include "TestPaths.h"

FakeCloudUi::FakeCloudUi() { m_strings.LoadFile(vxtest::SourcePath("resources/cloud/strings.txt")); }

std::wstring FakeCloudUi::String(int id)
{
    const wchar_t* text = m_strings.Find(id);
    // An unknown id gives empty text, since a wstring must not be built from a null pointer.
    return text ? text : L"";
}

void FakeCloudUi::SetAccountButton(const std::wstring& name, CloudAccountIcon icon)
{
    uiCallThreads.push_back(std::this_thread::get_id());
    buttons.push_back({name, icon});
}

bool FakeCloudUi::ShowInAccountDialog(const std::wstring& text)
{
    uiCallThreads.push_back(std::this_thread::get_id());
    // With the dialog closed the call still counts in uiCallThreads, but its text is not kept.
    if (!accountDialogOpen) return false;
    accountDialogTexts.push_back(text);
    return true;
}

void FakeCloudUi::ShowErrorDialog(const std::wstring& text, CloudWorkflowKind workflow)
{
    uiCallThreads.push_back(std::this_thread::get_id());
    errorDialogs.push_back({text, workflow, std::this_thread::get_id()});
}

bool FakeCloudUi::LogIn(CloudLogInStart start, const std::wstring& message, bool passwordMode)
{
    uiCallThreads.push_back(std::this_thread::get_id());
    logIns.push_back({start, message, passwordMode});
    return logInResult;
}

int FakeCloudUi::RunActivateAccountDialog(bool, bool& resent)
{
    uiCallThreads.push_back(std::this_thread::get_id());
    resent = activateResent;
    return activateResult;
}
