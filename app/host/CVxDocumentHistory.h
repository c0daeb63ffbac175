// The view history "VeloxPDFHistory.dat": each document's last view, stored when it closes and
// restored when it opens again. Its file and records come with the page view's views; until
// then these are the points where start-up, the handlers and the preferences reach it, and
// nothing is remembered.
#pragma once

#include "tables/ViewerRecords.h"

class CVxDocumentHistory {
public:
    static CVxDocumentHistory& Instance()
    {
        static CVxDocumentHistory history;
        return history;
    }

    bool IsLoaded() const { return false; }
    void Load() {}
    // "kPrefInterfaceHistoryListLength" changed.
    void ApplyListLength() {}
    void StoreView(AVDoc) {}
    void RestoreView(AVDoc) {}
};
