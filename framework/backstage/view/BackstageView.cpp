/*
 * Covers the host while m_open is set. Open records the focus and the siblings it hides, and
 * CloseView restores both. The column reports a choice to Choose, which closes the view, shows a
 * page or queues a menu command for the host. ShowPage makes a form through the factory the first
 * time, keeps it in m_made under the page's id and hides the others; FitHost fits the view, the
 * column and the active form to the host.
 */
#include "BackstageView.h"

#include "ui/TextContrast.h"

namespace vx::backstage {

BackstageView::BackstageView(wxWindow* host, const fw::ClassFactory<BackstageForm>& forms)
    : m_host(host), m_forms(forms)
{
    Create(host, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    m_column = new BackstageButtonColumn(this);
    Hide();
    fw::TextContrast::SetBackground(*this, *wxWHITE);
    m_column->SetChooseHandler([this](int index) { Choose(index); });
    Bind(wxEVT_CHAR_HOOK, &BackstageView::OnCharHook, this);
    m_host->Bind(wxEVT_SIZE, &BackstageView::OnHostSize, this);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        // Destroy events of child windows travel up to here too; without the check the first form
        // destroyed would cut the living view off from the host's resizing.
        if (event.GetEventObject() == this) m_host->Unbind(wxEVT_SIZE, &BackstageView::OnHostSize, this);
        event.Skip();
    });
}

void BackstageView::AddCommand(int id, const std::wstring& text, const wxBitmap& icon, const std::wstring& keys)
{
    m_column->AddItem({id, text, icon, {}, false, keys});
}

void BackstageView::AddPage(int id, const std::wstring& text, const std::string& formClass, const wxBitmap& icon,
                            const std::wstring& keys)
{
    m_column->AddItem({id, text, icon, formClass, false, keys});
}

void BackstageView::AddSeparator() { m_column->AddItem({0, {}, {}, {}, true, {}}); }

const BackstageItem* BackstageView::FindItem(int id) const
{
    // Separators carry id 0 and must not answer for an item with that id. Of items with equal ids
    // the first is found.
    for (const BackstageItem& item : m_column->Items())
        if (!item.separator && item.id == id) return &item;
    return nullptr;
}

BackstageForm* BackstageView::GetForm(int id) const
{
    auto it = m_made.find(id);
    return it == m_made.end() ? nullptr : it->second;
}

wxRect BackstageView::GetPageArea() const
{
    const wxSize size = GetClientSize();
    // A host narrower than the column gives an empty page: 100 - 160 becomes 0, not -60.
    return {BackstageButtonColumn::kWidth, 0, std::max(0, size.x - BackstageButtonColumn::kWidth), size.y};
}

bool BackstageView::Open(int pageId, bool keyTips)
{
    const BackstageItem* page = FindItem(pageId);
    if (!page || !page->IsPage() || !m_column->IsItemEnabled(*page)) {
        page = nullptr;
        for (const BackstageItem& item : m_column->Items())
            if (item.IsPage() && m_column->IsItemEnabled(item)) {
                page = &item;
                break;
            }
    }
    if (!m_open) {
        // Recorded only on the way from closed to open: a further Open just changes the page, and
        // would otherwise take the view's own window as the focus to return to.
        m_focusBefore = wxWindow::FindFocus();
        // Dialogs and other top-level children are not covered by the view, so they stay. Children
        // already hidden are not recorded and so stay hidden after closing.
        for (wxWindow* child : m_host->GetChildren())
            if (child != this && child->IsShown() && !child->IsTopLevel()) {
                m_hiddenSiblings.emplace_back(child);
                child->Hide();
            }
        m_open = true;
        // Host resizes are ignored while closed, so the size must be caught up before showing.
        FitHost();
        Show();
        Raise();
    }
    // Without a page the column of commands stands alone.
    const bool shown = !page || ShowPage(page->id);
    m_column->SetFocus();
    m_column->ShowKeyTips(keyTips);
    return shown;
}

bool BackstageView::CloseView()
{
    if (!m_open) return false;
    // Cleared first, so that a nested call returns false instead of restoring twice.
    m_open = false;
    Hide();
    for (const auto& sibling : m_hiddenSiblings)
        if (sibling) sibling->Show();
    m_hiddenSiblings.clear();
    // Sizers pass over hidden windows, so the siblings need placing again at the host's present
    // size.
    m_host->Layout();
    // The hidden view held the focus: without it no window would take the keys.
    wxWindow* focus = m_focusBefore && m_focusBefore->IsShownOnScreen() ? m_focusBefore.get() : m_host;
    m_focusBefore = nullptr;
    focus->SetFocus();
    if (m_closeHandler) m_closeHandler();
    return true;
}

BackstageForm* BackstageView::MakeForm(const BackstageItem& item)
{
    std::unique_ptr<BackstageForm> form = m_forms.Create(item.formClass);
    // A form that fails is deleted here and not kept, so the next attempt makes a new one.
    if (!form || !form->CreateForm(this)) return nullptr;
    // From here the view owns the window, as a parent owns its children.
    BackstageForm* made = form.release();
    m_made[item.id] = made;
    return made;
}

bool BackstageView::ShowPage(int id)
{
    const BackstageItem* item = FindItem(id);
    if (!item || !item->IsPage()) return false;
    BackstageForm* form = GetForm(id);
    if (!form) form = MakeForm(*item);
    if (!form) return false;
    // The others are hidden only once the form exists, so a failure leaves the page before in
    // place.
    for (const auto& [other, window] : m_made)
        if (other != id) window->Hide();
    m_activePage = id;
    m_column->SetSelected(id);
    form->SetSize(GetPageArea());
    form->Show();
    form->OnFormShown();
    m_column->SetFocus();
    return true;
}

void BackstageView::Choose(int index)
{
    if (index == BackstageButtonColumn::kBack) {
        CloseView();
        return;
    }
    // A copy, as the id is read after CloseView, whose handler could change the items.
    const BackstageItem item = m_column->Items()[static_cast<size_t>(index)];
    if (!m_column->IsItemEnabled(item)) return;
    if (item.IsPage()) {
        ShowPage(item.id);
        return;
    }
    CloseView();
    // After this click has been handled: the command may open documents or dialogs.
    m_host->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, item.id));
}

void BackstageView::FitHost()
{
    // The view is sized first, because the column and the page take their sizes from its client
    // area. Hidden forms are left alone; ShowPage sizes them when they appear.
    SetSize(wxRect(wxPoint(0, 0), m_host->GetClientSize()));
    m_column->SetSize(0, 0, BackstageButtonColumn::kWidth, GetClientSize().y);
    if (BackstageForm* form = GetForm(m_activePage)) form->SetSize(GetPageArea());
}

void BackstageView::OnHostSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_open) FitHost();
}

bool BackstageView::HasInside(const wxObject* source) const
{
    for (auto* window = wxDynamicCast(source, wxWindow); window; window = window->GetParent()) {
        if (window == this) return true;
        if (window->IsTopLevel()) break;
    }
    return false;
}

void BackstageView::OnCharHook(wxKeyEvent& event)
{
    // Escape that closes a dialog of a page is the dialog's, though it may be handed on here.
    if (event.GetKeyCode() == WXK_ESCAPE && m_open && HasInside(event.GetEventObject())) CloseView();
    else event.Skip();
}

}  // namespace vx::backstage
