// The main frame's keyboard shortcuts and the user's stored ones: each stored shortcut is the
// subkey "Accel<n>" of the accelerators key, holding the name of the ribbon element it triggers
// and the 6-byte accelerator record. A shortcut of a fixed command that no element sends is
// stored with an empty name and found again by its command. A first start installs the
// default set, and so does a start whose settings file was damaged, before the stored shortcuts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CVxShortcutElements.h"
#include "model/AcceleratorTable.h"

class CVxAVAccelerators {
public:
    // The table is the frame's normal shortcut table; without elements nothing is stored or read
    // back by name.
    CVxAVAccelerators(vx::fw::AcceleratorTable& table, const CVxShortcutElements* elements)
        : m_table(table), m_elements(elements)
    {
    }

    // Appends a shortcut (the modifiers of vx::fw::Accelerator, the virtual-key flag is added);
    // an earlier shortcut of the same keys keeps its precedence, and the same shortcut is not
    // added twice.
    bool AddShortcut(ASInt32 command, std::uint16_t key, std::uint8_t modifiers);
    // The stored shortcuts whose elements exist now, or the default set when none are stored.
    void LoadAccelerators();
    // Whether the user's table is stored whole, so that it stands in place of the shortcuts
    // plug-ins give their elements.
    static bool UserTableStored();
    // Replaces the stored shortcuts by the table's, in one write.
    bool SaveAccelerators() const;

private:
    void AddDefaultShortcuts();
    static ASInt32 StoredCommand(const std::vector<std::uint8_t>& record);
    ASInt32 CommandOfElement(const std::wstring& element) const;
    std::wstring ElementOfCommand(ASInt32 command) const;

    vx::fw::AcceleratorTable& m_table;
    const CVxShortcutElements* m_elements;
};
