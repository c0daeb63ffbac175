// The cloud service's user interface as a test sees it: what was shown, on which thread, and
// scripted answers of the dialogs. Messages come from the plug-in's string table.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "cloud/Common/CloudServiceUi.h"
#include "Utilities/CQzStringTable.h"

class FakeCloudUi : public CloudServiceUi {
public:
    struct Button {
        std::wstring name;
        CloudAccountIcon icon;
    };
    struct ErrorDialog {
        std::wstring text;
        CloudWorkflowKind workflow;
        std::thread::id thread;
    };
    struct LogInCall {
        CloudLogInStart start;
        std::wstring message;
        bool passwordMode;
    };

    FakeCloudUi();

    std::wstring String(int id) override;
    void SetAccountButton(const std::wstring& name, CloudAccountIcon icon) override;
    bool ShowInAccountDialog(const std::wstring& text) override;
    void ShowErrorDialog(const std::wstring& text, CloudWorkflowKind workflow) override;
    bool LogIn(CloudLogInStart start, const std::wstring& message, bool passwordMode) override;
    int RunActivateAccountDialog(bool showContinue, bool& resent) override;

    // Scripted answers.
    bool accountDialogOpen = true;
    bool logInResult = true;
    int activateResult = 2;
    bool activateResent = false;

    std::vector<Button> buttons;
    std::vector<std::wstring> accountDialogTexts;
    std::vector<ErrorDialog> errorDialogs;
    std::vector<LogInCall> logIns;
    std::vector<std::thread::id> uiCallThreads;

private:
    CQzStringTable m_strings;
};
