// The backstage Save As page: Computer (shown first, its first folder selected) and the pages
// plug-ins add.
#pragma once

#include "CVxAVBackstagePageHost.h"

class CVxAVBackStageSaveAs : public CVxAVBackstagePageHost {
protected:
    const char* ButtonName() const override { return "AVRibbon:Main:SaveAs:Btn"; }
    const wchar_t* Title() const override { return L"Save As"; }
    bool IsDefaultPage(const wxWindow* window) const override;
    void AfterShown() override;
};
