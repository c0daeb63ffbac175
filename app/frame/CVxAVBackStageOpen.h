// The backstage Open page: Recent Documents (shown first, its list read again and its first
// document selected), Computer with the recent folders, and the pages plug-ins add.
#pragma once

#include "CVxAVBackstagePageHost.h"

class CVxAVBackStageOpen : public CVxAVBackstagePageHost {
protected:
    const char* ButtonName() const override { return "AVRibbon:Main:Open:Btn"; }
    const wchar_t* Title() const override { return L"Open"; }
    bool IsDefaultPage(const wxWindow* window) const override;
    void AfterShown() override;
};
