/*
 * Lends a page windows that belong to other parents: the first showing records a window's parent
 * and moves it here, later ones only place and show it, and the return hides it and hands it back.
 * Weak references let a window or its owner be destroyed in between.
 */
#include "BackstageForm.h"

#include "ui/TextContrast.h"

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
    fw::TextContrast::SetBackground(*this, fw::TextContrast::BackgroundOf(*parent));
    return true;
}

void BackstageForm::ShowBorrowed(wxWindow* window, const wxRect& place)
{
    if (!window) return;
    if (m_shown && m_shown.get() != window) m_shown->Hide();
    if (!IsBorrowed(window)) {
        // The parent is recorded before Reparent, after which GetParent would give this form.
        m_borrowed.emplace_back(window, window->GetParent());
        window->Reparent(this);
        fw::TextContrast::SetBackground(*window, GetBackgroundColour());
    }
    window->SetSize(place);
    window->Show();
    m_shown = window;
}

bool BackstageForm::IsBorrowed(const wxWindow* window) const
{
    for (const auto& entry : m_borrowed)
        if (entry.first.get() == window) return true;
    return false;
}

void BackstageForm::ReturnBorrowed()
{
    for (auto& [window, owner] : m_borrowed) {
        if (!window || !owner) continue;
        window->Hide();
        window->Reparent(owner.get());
    }
    m_borrowed.clear();
    m_shown = nullptr;
}

}  // namespace vx::backstage
