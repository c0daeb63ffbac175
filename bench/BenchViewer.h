// The program's document windows in a benchmark's process, started as the program starts them:
// the toolkit, the core and the host tables, the main window. Documents open into it as they
// do in the program. Needs a display.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "StateFolder.h"

namespace vx::fw {
class BufferedCanvas;
class Document;
}  // namespace vx::fw
class CVxAVAppFrame;
class CVxAVDoc;
class CVxAVPageView;
class HostSession;

class BenchViewer {
public:
    BenchViewer();
    ~BenchViewer();
    BenchViewer(const BenchViewer&) = delete;
    BenchViewer& operator=(const BenchViewer&) = delete;

    // Null when it did not open.
    CVxAVDoc* Open(const std::string& path);
    void Close(CVxAVDoc& doc);
    static CVxAVPageView& ViewOf(CVxAVDoc& doc);
    // A document of our framework that shows nothing, in a document frame like a PDF's, with a
    // plain canvas as its view: what the framework takes to open a document.
    vx::fw::Document* OpenEmpty(const std::string& path);
    void CloseEmpty(vx::fw::Document& document);
    static vx::fw::BufferedCanvas* EmptyView(vx::fw::Document& document);
    // Runs the event loop until done() (false after 20 s).
    static bool PumpUntil(const std::function<bool()>& done);
    // A private folder for the benchmark's files.
    const std::string& Folder() const { return m_folder.Path(); }

private:
    StateFolder m_folder;
    std::unique_ptr<HostSession> m_session;
    CVxAVAppFrame* m_frame = nullptr;
};
