// What the stored shortcuts need of the ribbon: they are kept by the name of the element they
// trigger, because ribbon commands get their numbers while the program runs. The main frame's
// ribbon answers from its panel elements first, then its backstage elements.
#pragma once

#include "VxTypes.h"

class CVxShortcutElements {
public:
    virtual ~CVxShortcutElements() = default;
    // The command the named element sends now; -1 when there is no such element.
    virtual ASInt32 CommandOfElement(Atom name) const = 0;
    // The name of the element that sends the command; kNoAtom when none does.
    virtual Atom ElementOfCommand(ASInt32 command) const = 0;
};
