/*
 * Prepares a gallery button at the moment it opens, so that its owner can fill it late.
 * OnShowPopupMenu finds the element record in the main ribbon bar, runs the record's procedures,
 * brings the registered button's state into a copy through CopyFrom, and then lets the popup mode
 * decide between gallery and menu.
 */
#include "CVxAVRibbonPaletteButton.h"

#include <wx/utils.h>

#include "CVxAVMenu.h"
#include "CVxAVRibbonBar.h"

CVxAVRibbonPaletteButton::CVxAVRibbonPaletteButton(std::uint32_t id, const std::wstring& text)
    : RibbonCloneable(id, text, -1, -1)
{
}

void CVxAVRibbonPaletteButton::SetMenu(CVxAVMenu* menu)
{
    if (m_menu) m_menu->Release();
    m_menu = menu;
}

bool CVxAVRibbonPaletteButton::OnShowPopupMenu()
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    CVxAVElementResource* record = bar ? bar->FindByElement(this) : nullptr;
    // A copy (quick-access toolbar, popup) finds the registered button by its command.
    if (!record && bar) record = bar->FindAnyByID(GetID());
    if (record) {
        auto* source = dynamic_cast<CVxAVRibbonPaletteButton*>(record->element);
        // The flag lives on the registered button, so whichever copy opens first uses up the
        // single initial run for all of them.
        if (source && !source->m_popupInitialised) {
            if (record->initPopup) record->initPopup.proc(record->initPopup.clientData);
            source->m_popupInitialised = 1;
        }
        if (record->popup) record->popup.proc(record->popup.clientData);
        if (source && source != this) CopyFrom(*source);
    }
    if (m_popupMode != kMenuMode) return true;
    if (m_shownMenu) {
        int x = 0;
        int y = 0;
        wxGetMousePosition(&x, &y);
        m_shownMenu->DisplayPopUp(x, y);
    }
    return false;
}

void CVxAVRibbonPaletteButton::CopyFrom(const vx::ribbon::RibbonElement& source)
{
    // A copy keeps its own key tips: they are read before the base copy and put back after it.
    const std::wstring keys = GetKeys();
    const std::wstring menuKeys = GetMenuKeys();
    RibbonPaletteButton::CopyFrom(source);
    SetKeys(keys, menuKeys);
    const auto* palette = dynamic_cast<const CVxAVRibbonPaletteButton*>(&source);
    if (!palette) return;
    m_popupMode = palette->m_popupMode;
    m_menu = palette->m_menu;
    m_shownMenu = palette->m_shownMenu;
    m_popupInitialised = palette->m_popupInitialised;
}
