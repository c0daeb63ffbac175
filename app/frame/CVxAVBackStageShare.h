// The backstage Share page: Email (shown first) and the pages plug-ins add.
#pragma once

#include "CVxAVBackstagePageHost.h"

class CVxAVBackStageShare : public CVxAVBackstagePageHost {
protected:
    const char* ButtonName() const override { return "AVRibbon:Main:Share:Btn"; }
    const wchar_t* Title() const override { return L"Share"; }
    bool IsDefaultPage(const wxWindow* window) const override;
    wxSize ImageCell() const override { return {32, 38}; }
};
