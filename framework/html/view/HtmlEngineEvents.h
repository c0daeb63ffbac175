// What an HTML engine tells the view that owns it.
#pragma once

#include <string>

namespace vx::html {

class HtmlEngineEvents {
public:
    // False cancels the navigation.
    virtual bool OnNavigating(const std::wstring& url) = 0;
    virtual void OnLoaded(const std::wstring& url) = 0;
    virtual void OnNewWindow(const std::wstring& url) = 0;
    virtual void OnError(const std::wstring& url, int code) = 0;

protected:
    ~HtmlEngineEvents() = default;
};

}  // namespace vx::html
