// The browser widget inside an HtmlView. It lives in a module of its own that is opened with the
// first view (HtmlEngineModule), so the browser engine and its media and speech libraries load
// only when a page is shown; the view keeps every rule about what a page may do.
#pragma once

#include <string>

#include "HtmlEditCommand.h"
#include "HtmlEngineEvents.h"

class wxWebView;
class wxWindow;

namespace vx::html {

class HtmlEngine {
public:
    virtual ~HtmlEngine() = default;

    virtual wxWindow* Window() const = 0;
    virtual wxWebView* WebView() const = 0;
    virtual void LoadUrl(const std::wstring& url) = 0;
    // A page given as UTF-8 text, with no base address.
    virtual void ShowHtml(const std::string& html) = 0;
    virtual void Stop() = 0;
    virtual std::wstring CurrentUrl() const = 0;
    virtual bool CanEdit(HtmlEditCommand command) const = 0;
    virtual void Edit(HtmlEditCommand command) = 0;
};

// The module's one export: a new engine whose widget is a child of parent.
using HtmlEngineFactory = HtmlEngine* (*)(wxWindow* parent, HtmlEngineEvents* events);
inline constexpr const char* kHtmlEngineFactoryName = "VxCreateHtmlEngine";

}  // namespace vx::html
