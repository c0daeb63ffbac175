// The program's main window: the tabbed documents, the timers that drive the idle procedures,
// the file commands (close, exit; open is the application's; save and save as go to the
// document) with their shortcuts, dropped files, F1 for the user guide, and Preferences (Ctrl+K).
#pragma once

#include <string>
#include <vector>

#include "MainFrameIdleTimers.h"
#include "ui/MainFrame.h"

class CVxAVAppFrame : public vx::fw::MainFrame {
public:
    static constexpr int kPreferencesCommand = 137;

    explicit CVxAVAppFrame(const std::wstring& title);
    ~CVxAVAppFrame() override;

private:
    void AddCommands();
    void AddShortcuts();
    void OpenFiles(const std::vector<std::wstring>& paths);

    MainFrameIdleTimers m_idleTimers{*this};
};
