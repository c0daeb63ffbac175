// The base of the Preferences dialog's tests in the program's main window over the real core:
// the registry in a folder of the test program's own, fresh preferences for every test, and the
// AVAppPreferenceChanged notices as "cabinet/key" in the order they came.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "prefs/CVxPrefDlg.h"
#include "DocumentTest.h"
#include "host/HostApplication.h"
#include "prefs/PrefCabinet.h"
#include "ScratchFolder.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

class PrefDialogSession : public DocumentTest {
public:
    static constexpr int kMajor = 9;
    static inline std::vector<std::string> s_changed;

protected:
    // In the suite's set-up: the registry goes into a scratch folder whose name starts with `name`.
    static void StartSession(const std::string& name)
    {
        s_scratch = std::make_unique<ScratchFolder>(name);
        s_registry = s_scratch->MoveHere("VELOX_REGISTRY_DIR", "registry");
        DocumentTest::SetUpTestSuite();
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, &s_owner, reinterpret_cast<AVNotificationProc>(&RecordChange), nullptr);
    }

    void SetUp() override
    {
        DocumentTest::SetUp();
        std::filesystem::remove_all(s_registry);
        std::filesystem::create_directories(s_registry);
        TheHostApplication().preferences.Destroy();
        TheHostApplication().preferences.Initialize(kMajor);
        s_changed.clear();
    }

    void TearDown() override
    {
        TheHostApplication().preferences.Destroy();
        DocumentTest::TearDown();
    }

    // Shows the dialog without a loop of its own, as it is when it first appears.
    static void Open(CVxPrefDlg& dialog)
    {
        dialog.Show();
        PumpUntil([&] { return dialog.IsShownOnScreen(); });
    }

    using DocumentTest::Open;

    static PrefCabinet Prefs() { return PrefCabinet("kPreferences"); }

private:
    static void RecordChange(const char* cabinet, const char* key, void*)
    {
        s_changed.push_back(std::string(cabinet) + "/" + key);
    }

    // Kept until the program ends: the suite's windows use the registry until then.
    static inline std::unique_ptr<ScratchFolder> s_scratch;
    static inline std::filesystem::path s_registry;
    static inline int s_owner;
};
