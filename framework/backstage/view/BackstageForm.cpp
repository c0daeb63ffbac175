#include "BackstageForm.h"

namespace vx::backstage {

BackstageForm::~BackstageForm()
{
    // Still children here: the base destructor would destroy them with the form.
    ReturnBorrowed();
}

bool BackstageForm::CreateForm(wxWindow* parent)
{
    if (!Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)) return false;
    OnInitForm();
    return true;
}

void BackstageForm::ShowBorrowed(wxWindow* window, const wxRect& place)
{
    if (!window) return;
    if (shown_ && shown_.get() != window) shown_->Hide();
    if (!IsBorrowed(window)) {
        borrowed_.emplace_back(window, window->GetParent());
        window->Reparent(this);
    }
    window->SetSize(place);
    window->Show();
    shown_ = window;
}

bool BackstageForm::IsBorrowed(const wxWindow* window) const
{
    for (const auto& entry : borrowed_)
        if (entry.first.get() == window) return true;
    return false;
}

void BackstageForm::ReturnBorrowed()
{
    for (auto& [window, owner] : borrowed_) {
        if (!window || !owner) continue;
        window->Hide();
        window->Reparent(owner.get());
    }
    borrowed_.clear();
    shown_ = nullptr;
}

}  // namespace vx::backstage
