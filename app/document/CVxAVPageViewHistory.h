// A document's view history: the views the user went through in it (as "XYZ" destinations with
// the layout and rotation), so that Back and Forward return to them. An entry keeps the path the
// document had: one stored before a Save As under another name opens that file again.
// Consecutive scroll positions make one entry; storing after going back drops the entries ahead.
#pragma once

#include <string>
#include <vector>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVDoc;

class CVxAVPageViewHistory {
public:
    // Why a view was stored.
    enum Kind : ASInt32 { kZoom = 1, kPage = 2, kScroll = 3, kDestination = 4, kLayout = 5, kRotation = 6 };

    explicit CVxAVPageViewHistory(CVxAVDoc& owner) : m_owner(owner) {}
    CVxAVPageViewHistory(const CVxAVPageViewHistory&) = delete;
    CVxAVPageViewHistory& operator=(const CVxAVPageViewHistory&) = delete;

    // The kind of the change the page view broadcast (AVPageViewChanged flags); 0 for none.
    static ASInt32 KindOfChange(ASInt32 flags);

    // Stores the owner's current view; nothing while a move runs or for kind 0.
    void StoreCurrentView(ASInt32 kind);
    bool CanMovePrev() const { return m_current >= 1; }
    bool CanMoveNext() const { return m_current + 1 < static_cast<int>(m_entries.size()); }
    void MovePrev() { Move(m_current - 1); }
    void MoveNext() { Move(m_current + 1); }
    // Empties the history.
    void Terminate();

    int Size() const { return static_cast<int>(m_entries.size()); }
    int CurrentIndex() const { return m_current; }

private:
    struct Entry {
        std::wstring path;
        ASInt16 layoutMode = 0;
        PageViewDestInfo destination;
        ASInt32 kind = 0;
        ASInt16 rotation = 0;
        ASInt32 temporary = 0;
    };

    void Move(int target);
    static bool SameView(const Entry& a, const Entry& b);
    // The document the entry belongs to, brought to the front or opened again; raises when its
    // file can no longer be opened.
    CVxAVDoc* DocumentOf(const Entry& entry) const;

    CVxAVDoc& m_owner;
    std::vector<Entry> m_entries;
    int m_current = -1;
    bool m_recording = true;
};
