#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>

class wxMenu;

namespace vx::panes {

// The description of one panel tool bar button: command id, text, icon, an optional menu (not
// owned) that turns it into a menu button, and what runs on a click and decides its state.
class PanelToolBarButton {
public:
    using Procedure = std::function<void()>;
    using Query = std::function<bool()>;

    PanelToolBarButton(int id, std::wstring text, wxBitmap icon, wxMenu* menu = nullptr)
        : id_(id), text_(std::move(text)), icon_(std::move(icon)), menu_(menu)
    {
    }

    int GetID() const { return id_; }
    const std::wstring& GetText() const { return text_; }
    const wxBitmap& GetIcon() const { return icon_; }
    wxMenu* GetMenu() const { return menu_; }

    void SetExecute(Procedure procedure) { execute_ = std::move(procedure); }
    void SetComputeEnabled(Query query) { enabled_ = std::move(query); }
    void SetComputeMarked(Query query) { marked_ = std::move(query); }
    bool HasExecute() const { return static_cast<bool>(execute_); }
    bool HasComputeMarked() const { return static_cast<bool>(marked_); }

    void Execute() const
    {
        if (execute_) execute_();
    }
    // Empty when no query was given: the state is left as it is.
    std::optional<bool> ComputeEnabled() const { return enabled_ ? std::optional<bool>(enabled_()) : std::nullopt; }
    std::optional<bool> ComputeMarked() const { return marked_ ? std::optional<bool>(marked_()) : std::nullopt; }

private:
    int id_;
    std::wstring text_;
    wxBitmap icon_;
    wxMenu* menu_;
    Procedure execute_;
    Query enabled_;
    Query marked_;
};

}  // namespace vx::panes
