// The program's gallery button. Before its popup opens, the procedures of its element record run:
// the initial-popup procedure once, at the first popup of the button or of any copy, then the
// popup procedure, where the owner fills the gallery; a copy then takes the registered button's
// contents. In popup mode 1 the button shows its menu instead of the gallery.
#pragma once

#include "ribbon/model/RibbonPaletteButton.h"

class CVxAVMenu;

class CVxAVRibbonPaletteButton
    : public vx::ribbon::RibbonCloneable<CVxAVRibbonPaletteButton, vx::ribbon::RibbonPaletteButton> {
public:
    static constexpr int kMenuMode = 1;

    CVxAVRibbonPaletteButton() = default;
    CVxAVRibbonPaletteButton(std::uint32_t id, const std::wstring& text);

    void SetPopupMode(int mode) { m_popupMode = mode; }
    // The menu shown in menu mode.
    void SetShownMenu(CVxAVMenu* menu) { m_shownMenu = menu; }
    // The attached menu; attaching another releases it once.
    CVxAVMenu* GetMenu() const { return m_menu; }
    void SetMenu(CVxAVMenu* menu);

    bool OnShowPopupMenu() override;
    void CopyFrom(const vx::ribbon::RibbonElement& source) override;

private:
    int m_popupMode = 0;
    CVxAVMenu* m_menu = nullptr;
    CVxAVMenu* m_shownMenu = nullptr;
    int m_popupInitialised = 0;
};
