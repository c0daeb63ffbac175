// The cursors handed to plug-ins by standard id, and the one set last.
#pragma once

#include <map>
#include <memory>

#include <wx/gdicmn.h>

#include "tables/ViewerRecords.h"

class wxCursor;

class CVxAVCursors {
public:
    static CVxAVCursors& Get();

    // The system cursor of one of the standard ids (213 arrow, 221 cross, 239 I-beam, 240 hand
    // ...); wxCURSOR_NONE for any other id.
    static wxStockCursor SystemCursorOf(ASInt32 id);
    // The system cursor of a standard id, else the current resource module's cursor of that id
    // (the entries make it the program's); the same cursor for each call; null when there is none.
    AVCursor StandardCursor(ASInt32 id);
    // Sets the cursor unless it is already the current one; null gives the default cursor.
    void SetCursor(AVCursor cursor);
    AVCursor Current() const { return m_current; }

private:
    AVCursor ResourceCursor(ASInt32 id);

    // By resource id, kept like shared system cursors.
    std::map<ASInt32, std::unique_ptr<wxCursor>> m_resourceCursors;
    // By stock cursor: ids of the same system cursor share it.
    std::map<int, std::unique_ptr<wxCursor>> m_cursors;
    AVCursor m_current = nullptr;
};

// "ZevaDori" input and cursor entries: modifier keys, mouse buttons, beep, cursors.
void InstallSysEntries();
