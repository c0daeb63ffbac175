// The program's main window: the tabbed documents, the timers that drive the idle procedures,
// the file commands (close, exit; open is the application's) with their shortcuts, dropped
// files, and F1 for the user guide.
#pragma once

#include <string>
#include <vector>

#include "MainFrameIdleTimers.h"
#include "ui/MainFrame.h"

class CVxAVAppFrame : public vx::fw::MainFrame {
public:
    explicit CVxAVAppFrame(const std::wstring& title);
    ~CVxAVAppFrame() override;

private:
    void AddCommands();
    void AddShortcuts();
    void OpenFiles(const std::vector<std::wstring>& paths);

    MainFrameIdleTimers m_idleTimers{*this};
};
