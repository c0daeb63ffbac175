// The main window until the real frame exists: a ribbon with one button above the document tabs.
#pragma once

#include <string>

#include "RibbonBar.h"
#include "RibbonBarWindow.h"
#include "MainFrameIdleTimers.h"
#include "RibbonCommandLink.h"
#include "model/Document.h"
#include "ui/MainFrame.h"

class SkeletonFrame : public vx::fw::MainFrame {
public:
    static constexpr int kCloseCommand = 57602;
    static constexpr int kExitCommand = 57665;

    explicit SkeletonFrame(const std::wstring& title);
    ~SkeletonFrame() override;

private:
    void AddCommands();
    void AddShortcuts();
    void AddRibbon();
    void CloseActiveDocument();
    void CloseDocument(vx::fw::Document& document);

    vx::ribbon::RibbonBar m_ribbon;
    RibbonCommandLink m_ribbonLink{*this};
    vx::ribbon::RibbonBarWindow* m_ribbonWindow = nullptr;
    MainFrameIdleTimers m_idleTimers{*this};
};
