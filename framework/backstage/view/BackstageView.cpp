#include "BackstageView.h"

namespace vx::backstage {

BackstageView::BackstageView(wxWindow* host, const fw::ClassFactory<BackstageForm>& forms)
    : wxWindow(host, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL),
      host_(host),
      forms_(forms),
      column_(new BackstageButtonColumn(this))
{
    Hide();
    SetBackgroundColour(*wxWHITE);
    column_->SetChooseHandler([this](int index) { Choose(index); });
    Bind(wxEVT_CHAR_HOOK, &BackstageView::OnCharHook, this);
    host_->Bind(wxEVT_SIZE, &BackstageView::OnHostSize, this);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == this) host_->Unbind(wxEVT_SIZE, &BackstageView::OnHostSize, this);
        event.Skip();
    });
}

void BackstageView::AddCommand(int id, const std::wstring& text, const wxBitmap& icon)
{
    column_->AddItem({id, text, icon, {}});
}

void BackstageView::AddPage(int id, const std::wstring& text, const std::string& formClass, const wxBitmap& icon)
{
    column_->AddItem({id, text, icon, formClass});
}

void BackstageView::AddSeparator() { column_->AddItem({0, {}, {}, {}, true}); }

const BackstageItem* BackstageView::FindItem(int id) const
{
    for (const BackstageItem& item : column_->Items())
        if (!item.separator && item.id == id) return &item;
    return nullptr;
}

BackstageForm* BackstageView::GetForm(int id) const
{
    auto it = made_.find(id);
    return it == made_.end() ? nullptr : it->second;
}

wxRect BackstageView::GetPageArea() const
{
    const wxSize size = GetClientSize();
    return {BackstageButtonColumn::kWidth, 0, std::max(0, size.x - BackstageButtonColumn::kWidth), size.y};
}

bool BackstageView::Open(int pageId)
{
    const BackstageItem* page = FindItem(pageId);
    if (!page || !page->IsPage()) {
        page = nullptr;
        for (const BackstageItem& item : column_->Items())
            if (item.IsPage()) {
                page = &item;
                break;
            }
    }
    if (!page) return false;
    if (!open_) {
        for (wxWindow* child : host_->GetChildren())
            if (child != this && child->IsShown() && !child->IsTopLevel()) {
                hiddenSiblings_.emplace_back(child);
                child->Hide();
            }
        open_ = true;
        FitHost();
        Show();
        Raise();
    }
    return ShowPage(page->id);
}

bool BackstageView::CloseView()
{
    if (!open_) return false;
    open_ = false;
    Hide();
    for (const auto& sibling : hiddenSiblings_)
        if (sibling) sibling->Show();
    hiddenSiblings_.clear();
    host_->Layout();
    if (closeHandler_) closeHandler_();
    return true;
}

BackstageForm* BackstageView::MakeForm(const BackstageItem& item)
{
    std::unique_ptr<BackstageForm> form = forms_.Create(item.formClass);
    if (!form || !form->CreateForm(this)) return nullptr;
    // From here the view owns the window, as a parent owns its children.
    BackstageForm* made = form.release();
    made_[item.id] = made;
    return made;
}

bool BackstageView::ShowPage(int id)
{
    const BackstageItem* item = FindItem(id);
    if (!item || !item->IsPage()) return false;
    BackstageForm* form = GetForm(id);
    if (!form) form = MakeForm(*item);
    if (!form) return false;
    for (const auto& [other, window] : made_)
        if (other != id) window->Hide();
    activePage_ = id;
    column_->SetSelected(id);
    form->SetSize(GetPageArea());
    form->Show();
    form->OnFormShown();
    column_->SetFocus();
    return true;
}

void BackstageView::Choose(int index)
{
    if (index == BackstageButtonColumn::kBack) {
        CloseView();
        return;
    }
    const BackstageItem item = column_->Items()[static_cast<size_t>(index)];
    if (item.IsPage()) {
        ShowPage(item.id);
        return;
    }
    CloseView();
    // After this click has been handled: the command may open documents or dialogs.
    host_->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, item.id));
}

void BackstageView::FitHost()
{
    SetSize(wxRect(wxPoint(0, 0), host_->GetClientSize()));
    column_->SetSize(0, 0, BackstageButtonColumn::kWidth, GetClientSize().y);
    if (BackstageForm* form = GetForm(activePage_)) form->SetSize(GetPageArea());
}

void BackstageView::OnHostSize(wxSizeEvent& event)
{
    event.Skip();
    if (open_) FitHost();
}

void BackstageView::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && open_) CloseView();
    else event.Skip();
}

}  // namespace vx::backstage
