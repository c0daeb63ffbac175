// The main frame's ribbon as the stored shortcuts see it: an element is looked for among the
// panels' elements (every category, not only the active one), then among the backstage's.
#pragma once

#include "host/CVxShortcutElements.h"

class CVxAVRibbonBar;

class RibbonShortcutElements : public CVxShortcutElements {
public:
    explicit RibbonShortcutElements(const CVxAVRibbonBar& bar) : m_bar(bar) {}

    ASInt32 CommandOfElement(Atom name) const override;
    Atom ElementOfCommand(ASInt32 command) const override;

private:
    const CVxAVRibbonBar& m_bar;
};
