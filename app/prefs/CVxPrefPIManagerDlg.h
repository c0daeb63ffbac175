// The Plug-in manager page: the plug-ins that are not the program's own, each switched on or off
// for the next start of the program. The choice goes into the loader's list of switched-off
// plug-ins when the page applies; nothing is announced.
#pragma once

#include "CVxPIMGridCtrl.h"
#include "PrefPage.h"

class CVxAutoPluginLoader;

class CVxPrefPIManagerDlg : public PrefPage {
public:
    static constexpr int kGridId = 1384;
    static constexpr int kDefaultPicture = 720;

    explicit CVxPrefPIManagerDlg(wxWindow* parent);

    // Whether the dialog offers the page: the program's loader has plug-ins to manage.
    static bool IsAvailable();

    CVxPIMGridCtrl* Grid() const { return m_grid; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    CVxAutoPluginLoader* m_loader;
    CVxPIMGridCtrl* m_grid = nullptr;
};
