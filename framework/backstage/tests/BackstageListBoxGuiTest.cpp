// The backstage list's rows take the visual manager's list colours: the row under the mouse is
// highlighted, a selected row keeps the selected colour, both at once the pressed one; caption
// rows are never filled.
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "backstage/view/BackstageListBox.h"
#include "GuiTest.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::backstage {
namespace {

class ShownList : public BackstageListBox {
public:
    using BackstageListBox::BackstageListBox;

    // The colour a row's background is drawn in at its middle.
    wxColour RowFill(size_t row) const
    {
        const wxSize size(GetClientSize().x, 45);
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        OnDrawBackground(dc, wxRect(size), row);
        wxColour colour;
        dc.GetPixel(size.x / 2, size.y / 2, &colour);
        return colour;
    }
};

class BackstageListBoxTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(30, 30), wxSize(400, 300));
        list = new ShownList(frame, wxID_ANY, 45);
        list->SetSize(0, 0, 300, 250);
        other = new wxButton(frame, wxID_ANY, "Other", wxPoint(310, 10));
        std::vector<BackstageListItem> items(4);
        items[0].text = L"Today";
        items[0].caption = true;
        items[1].text = L"one.pdf";
        items[2].text = L"two.pdf";
        items[3].text = L"three.pdf";
        list->SetItems(items);
        frame->Show();
        other->SetFocus();
        Pump();
    }
    void TearDown() override
    {
        frame->Destroy();
        Pump();
    }
    void Hover(int row)
    {
        wxUIActionSimulator().MouseMove(list->ClientToScreen(wxPoint(100, row * 45 + 20)));
        ASSERT_TRUE(PumpUntil([&] { return list->GetHotRow() == row; }));
    }

    wxFrame* frame = nullptr;
    ShownList* list = nullptr;
    wxButton* other = nullptr;
};

// A path shows its folders joined; a web address (a WebDAV folder) its scheme and server as one
// first part, not "http: » » server"; a byte of a name that is not UTF-8 one replacement mark.
TEST(BackstageListBoxPath, FoldersAreJoinedAndAWebAddressKeepsItsServerWhole)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"/home/ann/Dossiers é", L" \u00BB home \u00BB ann \u00BB Dossiers é"},
        {L"http://127.0.0.1:8917/Reports", L"http://127.0.0.1:8917 \u00BB Reports"},
        {L"https://dav.example/a/b", L"https://dav.example \u00BB a \u00BB b"},
        {L"https://dav.example", L"https://dav.example"},
        {L"/odd/name://x", L" \u00BB odd \u00BB name: \u00BB  \u00BB x"},
        {L"/docs/caf\xDCE9-latin.pdf", L" \u00BB docs \u00BB caf\uFFFD-latin.pdf"},
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(BackstageListBox::ShownPath(path), shown) << path;
}

TEST_F(BackstageListBoxTest, RowsAreFilledInTheVisualManagersListColours)
{
    const ribbon::RibbonRoleColours& roles = ribbon::RibbonVisualManager::Default().Roles();
    const wxColour highlight = ribbon::WxRibbonCanvas::ToWx(roles.highlightFill);
    const wxColour pressed = ribbon::WxRibbonCanvas::ToWx(roles.pressedFill);
    const wxColour checked = ribbon::WxRibbonCanvas::ToWx(roles.checkedFill);
    list->SetSelection(2);
    ASSERT_FALSE(list->HasFocus());
    Hover(3);
    const struct {
        size_t row;
        wxColour fill;
        const char* what;
    } cases[] = {{0, *wxWHITE, "a caption row"},
                 {1, *wxWHITE, "a plain row"},
                 {2, checked, "the selected row"},
                 {3, highlight, "the row under the mouse"}};
    for (const auto& c : cases) EXPECT_EQ(list->RowFill(c.row), c.fill) << c.what;
    Hover(2);
    EXPECT_EQ(list->RowFill(2), pressed) << "the selected row under the mouse";
    EXPECT_EQ(list->RowFill(3), *wxWHITE) << "the row the mouse left";
    Hover(0);
    EXPECT_EQ(list->RowFill(0), *wxWHITE) << "a caption row under the mouse";
}

// Page Down and Page Up move the selection by the rows that fit whole in the window, less one,
// so the row at the page's edge stays in sight.
TEST_F(BackstageListBoxTest, PageKeysMoveTheSelectionByAPage)
{
    std::vector<BackstageListItem> items(10);
    for (size_t i = 0; i < items.size(); ++i) items[i].text = L"café-" + std::to_wstring(i) + L".pdf";
    list->SetItems(items);
    list->SetClientSize(300, 3 * 45 + 20);
    list->SetSelection(0);
    list->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == list; }));
    wxUIActionSimulator keys;
    const struct {
        int key;
        int selected;
    } cases[] = {{WXK_PAGEDOWN, 2}, {WXK_PAGEDOWN, 4}, {WXK_PAGEUP, 2}, {WXK_PAGEUP, 0}, {WXK_PAGEUP, 0}};
    for (const auto& c : cases) {
        keys.Char(c.key);
        Pump();
        EXPECT_EQ(list->GetSelection(), c.selected) << (c.key == WXK_PAGEDOWN ? "Page Down" : "Page Up");
    }
}

}  // namespace
}  // namespace vx::backstage
