// Progress of long operations. Each document has one monitor holding its progress state and the
// procedure record that "ZevaDori" slot 15 hands out; the procedures act on the document that is
// in front at each call. While the front document's operation runs, the status bar shows another
// monitor as its progress element, with the operation's text over the bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ribbon/model/RibbonProgressBar.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

class CVxASProgressMonitor : public vx::ribbon::RibbonProgressBar {
public:
    static constexpr int kStatusBarMaxWidth = 230;
    static constexpr int kStatusBarHeight = 30;
    // The bar's background inside the status bar (0x00BBGGRR).
    static constexpr vx::ribbon::RibbonColour kStatusBarBackground{0x2545D0};

    CVxASProgressMonitor();
    CVxASProgressMonitor(int width, int height);
    ~CVxASProgressMonitor() override;

    // The element the status bar shows: `width` wide (at most kStatusBarMaxWidth), range 0 to 100.
    static std::unique_ptr<CVxASProgressMonitor> NewStatusBarElement(int width);

    // The document's monitor, made on first use; forgotten when the document closes.
    static CVxASProgressMonitor& OfDocument(AVDoc doc);
    static void ForgetDocument(AVDoc doc);
    // The front document's monitor, null without one.
    static CVxASProgressMonitor* OfFrontDocument();

    ProgressMonitorProcs* GetProcs() { return m_procs.get(); }
    bool IsInProgress() const { return m_inProgress; }
    const std::wstring& GetProgressText() const { return m_text; }
    bool IsTextOnly() const { return m_textOnly; }
    void SetTextOnly(bool on) { m_textOnly = on; }
    // The right edge of the fill for the element's rectangle and a position; true when it moved
    // from the edge last computed, which it then becomes.
    bool FillEdgeMoved(int position);

    std::unique_ptr<vx::ribbon::RibbonElement> Clone() const override;
    void CopyFrom(const vx::ribbon::RibbonElement& source) override;
    void OnDraw(vx::ribbon::RibbonCanvas& canvas) override;

private:
    static void BeginOperation(void* clientData);
    static void EndOperation(void* clientData);
    static void SetDuration(ASInt32 duration, void* clientData);
    static void SetCurrValue(ASInt32 value, void* clientData);
    static ASInt32 GetDuration(void* clientData);
    static ASInt32 GetCurrValue(void* clientData);
    static void SetText(ASText text, void* clientData);
    // The front document's monitor while its operation runs, else null.
    static CVxASProgressMonitor* Running();
    // The status bar's element, or null.
    static CVxASProgressMonitor* StatusElement();

    vx::ribbon::RibbonRect FillRect(const vx::ribbon::RibbonRect& inner, int position) const;

    std::unique_ptr<ProgressMonitorProcs> m_procs;
    int m_lastFillEdge = 0;
    ASInt32 m_duration = 0;
    ASInt32 m_currentValue = 0;
    bool m_inProgress = false;
    std::wstring m_text;
    bool m_textOnly = false;
    bool m_inStatusBar = false;
};
