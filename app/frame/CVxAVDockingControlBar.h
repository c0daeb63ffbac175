// A docking pane as plug-ins and the host hold it: the pane window on its side of the main
// window, with its name atom, command id, order, whether it works without a document, and the
// procedure that lets its owner fit its own window when the pane is shown or resized. The
// handle plug-ins get is the address of the pane's self cell.
#pragma once

#include <string>

#include "panes/model/DockSide.h"
#include "panes/view/DockingPane.h"
#include "tables/ViewerRecords.h"

typedef void (*AVDockingPaneActivateProc)(void* clientData);

class CVxAVDockingControlBar {
public:
    struct Description {
        Atom nameLow = 0;
        Atom nameHigh = 0;
        std::wstring title;
        std::wstring toolTip;
        wxBitmap icon;
        vx::panes::DockSide side = vx::panes::DockSide::Left;
        int order = 0;
        bool worksWithoutDocument = false;
        AVDockingPaneActivateProc activate = nullptr;
        void* clientData = nullptr;
    };

    CVxAVDockingControlBar(const Description& description, vx::panes::DockingPane* window);
    ~CVxAVDockingControlBar();
    CVxAVDockingControlBar(const CVxAVDockingControlBar&) = delete;
    CVxAVDockingControlBar& operator=(const CVxAVDockingControlBar&) = delete;

    void* Handle() { return &m_self; }
    static CVxAVDockingControlBar* FromHandle(void* handle);

    // Null once the window is gone.
    vx::panes::DockingPane* GetWindow() const { return m_window; }
    int GetID() const { return m_id; }
    Atom GetName() const { return m_description.nameLow; }
    vx::panes::DockSide GetSide() const { return m_description.side; }
    const std::wstring& GetTitle() const { return m_description.title; }
    bool WorksWithoutDocument() const { return m_description.worksWithoutDocument; }
    void SetClientData(void* clientData) { m_description.clientData = clientData; }
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    // A bottom pane's height as it was last shown normally; it gets it back when shown so again.
    int GetRememberedHeight() const { return m_rememberedHeight; }
    void SetRememberedHeight(int height) { m_rememberedHeight = height; }

    static constexpr int kInitialHeight = 400;

private:
    void OnWindowGone(wxWindowDestroyEvent& event);
    void OnWindowSize(wxSizeEvent& event);

    Description m_description;
    CVxAVDockingControlBar* m_self = this;
    vx::panes::DockingPane* m_window;
    int m_id;
    bool m_expanded = false;
    int m_rememberedHeight = kInitialHeight;
};
