/*
 * Builds a status bar of label, find, navigation, page display and zoom elements, and keeps it in
 * step with the active document. The constructor creates the elements, and the members point at
 * them while the bar owns them. The update methods read the document into the controls;
 * GoToPageFromEdit and ApplySlider carry the user's input back to the page view. RecalcLayout
 * decides which groups fit and records the free space, which UpdateProgressBar checks before it
 * adds its element.
 */
#include "CVxAVStatusBar.h"

#include <algorithm>
#include <cwctype>

#include "host/CVxASProgressMonitor.h"
#include "CVxAVMultiClickStatusBarButton.h"
#include "CVxAVPageEditText.h"
#include "CVxAVRibbonEdit.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVRibbonSlider.h"
#include "ProgramStringIds.h"
#include "SliderZoom.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/StringFormat.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using vx::ribbon::RibbonButton;
using vx::ribbon::RibbonEdit;
using vx::ribbon::RibbonElement;

enum Bitmap { kDisplayImages = 740, kFindImages = 745, kNavigationImages = 746 };

// Serves both as the least free space a progress element needs and as the least distance the
// navigation and zoom groups keep from the left edge.
constexpr int kProgressRoom = 60;

std::wstring String(int id)
{
    return vx::fw::ModuleState::String(id);
}

AVPageView ViewOf(AVDoc doc)
{
    return VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
}

AVDoc ActiveDoc()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

}  // namespace

CVxAVStatusBar::CVxAVStatusBar()
{
    SetSizeGrip(false);
    CreateElements();
}

CVxAVStatusBar::~CVxAVStatusBar() = default;

CVxAVStatusBar* CVxAVStatusBar::FromHandle(void* handle)
{
    // The handle points to a slot that holds the bar's address, hence the extra dereference.
    return handle ? *static_cast<CVxAVStatusBar**>(handle) : nullptr;
}

std::unique_ptr<RibbonButton> CVxAVStatusBar::MakeButton(int id, const std::wstring& text,
                                                         const vx::ribbon::RibbonImageList& images, int image,
                                                         bool multiClick)
{
    const auto commandId = static_cast<std::uint32_t>(id);
    std::unique_ptr<RibbonButton> button = multiClick ? std::make_unique<CVxAVMultiClickStatusBarButton>(commandId, text)
                                                      : std::make_unique<RibbonButton>(commandId, text);
    if (const vx::ribbon::RibbonImage* picture = images.Get(image)) button->SetIcon(*picture);
    // The tooltip is the command's own string.
    button->SetToolTipText(String(id));
    return button;
}

vx::ribbon::RibbonButtonsGroup* CVxAVStatusBar::AddGroup(std::unique_ptr<vx::ribbon::RibbonButtonsGroup> group,
                                                        int displayName)
{
    // A display name of 0 stands for none and gives the group an empty name.
    return static_cast<vx::ribbon::RibbonButtonsGroup*>(
        AddElement(std::move(group), displayName ? String(displayName) : std::wstring()));
}

void CVxAVStatusBar::CreateElements()
{
    namespace Command = ProgramCommandIds;
    using Group = vx::ribbon::RibbonButtonsGroup;
    constexpr int kSmall = CVxAVRibbonImages::kSmall;
    m_label = static_cast<vx::ribbon::RibbonLabel*>(
        AddElement(std::make_unique<vx::ribbon::RibbonLabel>(L"", false), {}, false));

    const vx::ribbon::RibbonImageList findImages = CVxAVRibbonImages::LoadList(kFindImages, kSmall, kSmall);
    auto find = std::make_unique<Group>();
    auto findEdit = std::make_unique<CVxAVRibbonFindEditBox>();
    findEdit->EnableSearchMode(true, String(ProgramStringIds::kFindPrompt));
    // Shown over the search button, the part of the box its field leaves to the bar.
    findEdit->SetToolTipText(String(ProgramStringIds::kFindPrompt));
    // The pointer is taken from AddButton's result because the local one is empty after the move.
    m_findEdit = static_cast<CVxAVRibbonFindEditBox*>(find->AddButton(std::move(findEdit)));
    find->AddButton(MakeButton(Command::kFindOptions, L"Pref", findImages, 2));
    find->AddButton(MakeButton(Command::kFindNext, L"Next", findImages, 1));
    find->AddButton(MakeButton(Command::kFindPrevious, L"Prev", findImages, 0));
    m_findGroup = AddGroup(std::move(find), 0);

    const vx::ribbon::RibbonImageList pageImages = CVxAVRibbonImages::LoadList(kNavigationImages, kSmall, kSmall);
    auto navigation = std::make_unique<Group>();
    navigation->AddButton(MakeButton(Command::kFirstPage, {}, pageImages, 0));
    // The steps through pages and views use the multi-click button, the jumps to the first and
    // last page a plain one.
    navigation->AddButton(MakeButton(Command::kPreviousPage, {}, pageImages, 1, true));
    auto pageEdit = std::make_unique<CVxAVRibbonEdit>(Command::kPageBox, kPageEditMinWidth);
    pageEdit->SetTextAlign(vx::ribbon::RibbonTextAlign::Centre);
    m_pageEdit = static_cast<RibbonEdit*>(navigation->AddButton(std::move(pageEdit)));
    navigation->AddButton(MakeButton(Command::kNextPage, {}, pageImages, 3, true));
    navigation->AddButton(MakeButton(Command::kLastPage, {}, pageImages, 4));
    navigation->AddButton(MakeButton(Command::kPreviousView, {}, pageImages, 5, true));
    navigation->AddButton(MakeButton(Command::kNextView, {}, pageImages, 6, true));
    m_navigationGroup = AddGroup(std::move(navigation), ProgramStringIds::kNavigation);

    const vx::ribbon::RibbonImageList displayImages = CVxAVRibbonImages::LoadList(kDisplayImages, kSmall, kSmall);
    auto display = std::make_unique<Group>();
    const std::pair<int, int> displayButtons[] = {{Command::kSinglePage, 8},  {Command::kOneColumn, 9},
                                                  {Command::kTwoPages, 10},   {Command::kTwoColumns, 11},
                                                  {Command::kFullScreen, 12}, {Command::kFullScreenFacing, 13}};
    for (const auto& [id, image] : displayButtons) display->AddButton(MakeButton(id, {}, displayImages, image));
    m_displayGroup = AddGroup(std::move(display), ProgramStringIds::kPageDisplay);

    auto zoom = std::make_unique<Group>();
    auto slider = std::make_unique<CVxAVRibbonSlider>(Command::kZoomSlider, 100);
    slider->SetZoomButtons(true);
    slider->SetRange(0, 1000);
    slider->SetPos(500, false);
    slider->SetZoomButtonToolTips(String(ProgramStringIds::kZoomOut), String(ProgramStringIds::kZoomIn));
    m_slider = static_cast<CVxAVRibbonSlider*>(zoom->AddButton(std::move(slider)));
    auto zoomBox = std::make_unique<CVxAVRibbonEdit>(Command::kZoomBox, 50);
    zoomBox->SetTextAlign(vx::ribbon::RibbonTextAlign::Centre);
    // These are the characters that UpdateZoomEdit itself writes.
    zoomBox->SetValidChars(L"0123456789%");
    m_zoomBox = static_cast<RibbonEdit*>(zoom->AddButton(std::move(zoomBox)));
    m_zoomGroup = AddGroup(std::move(zoom), 0);
}

void CVxAVStatusBar::ShowBar(bool show)
{
    // The state is kept even when no callback is set, because ToggleVisible works from it.
    m_shown = show;
    if (m_show) m_show(show);
}

void CVxAVStatusBar::UpdateForActiveDoc()
{
    const AVDoc doc = ActiveDoc();
    UpdateProgressBar(doc);
    UpdatePageEdit(doc);
    // Without a document the thumb goes to the place of zoom 1.0, while the zoom box keeps its
    // last text.
    m_slider->SetPos(ZoomToSliderPos(doc ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoom_Internal)(ViewOf(doc)) : 1.0));
    UpdateZoomEdit(doc);
    // Hiding the bar here leaves m_shownByUser alone, so it comes back once a document is active
    // outside full screen, if the user wanted it.
    ShowBar(doc && m_shownByUser && !VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)());
}

void CVxAVStatusBar::UpdateProgressBar(AVDoc doc)
{
    if (doc && CVxASProgressMonitor::OfDocument(doc).IsInProgress()) {
        if (m_progress) return;
        const int space = GetSpace();
        // The space is what the last layout left over. When it is too small nothing is added, and
        // a later update tries again.
        if (space < kProgressRoom) return;
        auto element = CVxASProgressMonitor::NewStatusBarElement(space);
        // The label gives up its place while progress is shown; it returns below only if there is
        // a document and some text.
        m_label->SetVisible(false);
        m_progress = static_cast<CVxASProgressMonitor*>(AddDynamicElement(std::move(element)));
    } else if (m_progress) {
        // The removal lays the bar out at once: the element must be forgotten first.
        m_progress = nullptr;
        RemoveElement(ProgramCommandIds::kProgressMonitor);
        m_label->SetVisible(doc && !m_labelText.empty());
    }
    RequestLayout();
}

void CVxAVStatusBar::UpdatePageEdit(AVDoc doc)
{
    if (!doc) {
        m_pageEdit->SetEditText({});
        return;
    }
    const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
    const int page = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPageNum_Internal)(ViewOf(doc));
    const int count = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc);
    // Page numbers from the view start at 0, so the first page is shown as 1.
    const std::wstring base = vx::fw::ModuleState::FormatString(ProgramStringIds::kPageOfCount, page + 1, count);
    const CVxAVPageEditText::Label label = CVxAVPageEditText::ReadLabel(pdDoc, page);
    // Kept so that ParsePageEditText reads the field with the label number last read here.
    m_labelNumber = label.number;
    const std::wstring text = CVxAVPageEditText::Compose(base, label);
    // Scrolling asks at every page: the bar is measured and laid out again only when the edit's
    // width changes, and the field is set only when its text does.
    if (text == m_pageEdit->GetEditText()) return;
    // Without a measuring callback the minimum width holds.
    const int width = std::max(m_measure ? m_measure(text) : 0, kPageEditMinWidth);
    if (width != m_pageEdit->GetWidth()) {
        m_pageEdit->SetWidth(width);
        RequestLayout();
    }
    m_pageEdit->SetEditText(text);
}

void CVxAVStatusBar::UpdateZoom(AVDoc doc)
{
    m_slider->SetPos(ZoomToSliderPos(doc ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoom_Internal)(ViewOf(doc)) : 1.0));
    UpdateZoomEdit(doc);
}

void CVxAVStatusBar::UpdateZoomEdit(AVDoc doc)
{
    if (!doc) return;
    const double zoom = VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoom_Internal)(ViewOf(doc));
    // The zoom is rounded twice, first to tenths of a percent and then to whole percent: 0.3346
    // gives 335 thousandths, then 33.5 + 0.5, shown as 34%.
    const int thousandths = static_cast<int>(zoom * 1000 + 0.5);
    m_zoomBox->SetEditText(vx::fw::StringFormat::Format(L"%d%s", static_cast<int>(thousandths / 10.0 + 0.5), L"%"));
}

void CVxAVStatusBar::SetLabelText(const std::wstring& text)
{
    // The member keeps the full text, from which ShortenLabel cuts afresh, so a shortened label
    // can grow again when there is room.
    m_labelText = text;
    for (wchar_t& c : m_labelText) c = static_cast<wchar_t>(std::towupper(c));
    m_label->SetText(m_labelText);
    m_label->SetVisible(!m_labelText.empty());
    RequestLayout();
}

void CVxAVStatusBar::FocusFindEdit()
{
    if (m_focus) m_focus(*m_findEdit);
}

void CVxAVStatusBar::ToggleVisible()
{
    // The toggle starts from what is shown, not from the user's last wish: if the bar is hidden
    // for full screen, the command shows it.
    m_shownByUser = !m_shown;
    ShowBar(m_shownByUser);
}

int CVxAVStatusBar::ParsePageEditText(const std::wstring& text) const
{
    const AVDoc doc = ActiveDoc();
    // With no document, -1 is passed as the current page.
    const int page = doc ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetPageNum_Internal)(ViewOf(doc)) : -1;
    return CVxAVPageEditText::Parse(text, String(ProgramStringIds::kPageOf), page, m_labelNumber);
}

void CVxAVStatusBar::GoToPageFromEdit()
{
    const AVDoc doc = ActiveDoc();
    if (!doc) return;
    const int page = ParsePageEditText(m_pageEdit->GetEditText());
    const int count = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc));
    // The parsed number counts from 1 and the view from 0, so 5 goes to page index 4. A number out
    // of range moves nothing, and the update below puts the current page's text back.
    if (page >= 1 && page <= count) VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(ViewOf(doc), page - 1);
    UpdatePageEdit(doc);
}

bool CVxAVStatusBar::GetCommandName(int id, std::wstring& name) const
{
    switch (id) {
    case ProgramCommandIds::kPageBox: name = L"Goto Edit"; return true;
    case ProgramCommandIds::kZoomSlider: name = L"Zoom Slider"; return true;
    case ProgramCommandIds::kZoomBox: name = L"Zoom Edit"; return true;
    default: break;
    }
    // Other ids are sought among the navigation buttons alone, whose tooltip is the command's own
    // string; the find and page display commands answer false.
    for (size_t i = m_navigationGroup->GetChildCount(); i-- > 0;) {
        const RibbonElement* button = m_navigationGroup->GetChild(i);
        if (static_cast<int>(button->GetID()) != id) continue;
        name = button->GetToolTipText();
        return true;
    }
    return false;
}

void CVxAVStatusBar::ApplySlider(int pressedPart)
{
    // Passing kSliderNone leaves the part recorded in the slider as it is, and ApplyToPageView
    // then acts on that.
    if (pressedPart != vx::ribbon::kSliderNone) m_slider->SetLastPressedPart(pressedPart);
    m_slider->ApplyToPageView();
}

void CVxAVStatusBar::ShortenLabel(vx::ribbon::RibbonCanvas& canvas, int limit)
{
    m_label->SetText(m_labelText);
    // A limit of 0 or less means no limit, so the full text stays.
    if (limit <= 0 || m_label->GetRegularSize(canvas).width <= limit) return;
    // Each pass drops one more character from the end: "READY" is tried as "READ...", then
    // "REA...". If nothing fits, the bare dots remain.
    for (size_t cut = 1; cut <= m_labelText.size(); ++cut) {
        m_label->SetText(m_labelText.substr(0, m_labelText.size() - cut) + L"...");
        if (m_label->GetRegularSize(canvas).width <= limit) return;
    }
}

void CVxAVStatusBar::PlaceOrDrop(vx::ribbon::RibbonCanvas& canvas, RibbonElement* element, bool visible, int x,
                                 const vx::ribbon::RibbonRect& area, int& advance)
{
    // A missing or dropped element leaves advance untouched, so the caller must set it to 0 before
    // each call whose width it adds up.
    if (!element) return;
    if (!visible || !element->IsVisible()) {
        Drop(*element);
        return;
    }
    advance = Place(canvas, *element, x, area);
}

void CVxAVStatusBar::RecalcLayout(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& client)
{
    vx::ribbon::RibbonRect area = ClientWithoutGrip(client);
    area.top = std::min(area.top + 2, area.bottom);
    const int width = area.Width();
    const int wn = m_navigationGroup->GetSize(canvas).width;
    m_label->SetText(m_labelText);
    const int wl = m_label->GetRegularSize(canvas).width;
    const int c = m_findGroup->GetSize(canvas).width;
    const int d = m_zoomGroup->GetSize(canvas).width;
    const int e = m_displayGroup->GetSize(canvas).width;
    const int s = m_progress ? kProgressRoom : 0;
    const int z = width - d;
    // Navigation is centred, unless it would run into the page display group; then it moves left
    // until the two touch. With a width of 1000, navigation 300, zoom 200 and display 250, the
    // centred start is 350, but 350 + 300 passes 550, so it starts at 250.
    int l = (width - wn) / 2;
    const int m = width - d - e;
    if (m < l + wn) l = width - d - wn - e;
    bool findShown = true, displayShown = true, navigationShown = true, zoomShown = true;
    // A bar without width keeps all groups shown, as no test could be met.
    if (width > 0) {
        // The tests below use the raised start. At a width of 700 with the same groups it goes
        // from -50 to 60: display is dropped because 250 is less than 360, while navigation stays
        // because zoom starts at 500.
        l = std::max(l, kProgressRoom);
        findShown = l >= c + s;
        displayShown = m >= l + wn;
        navigationShown = z >= l + wn;
        zoomShown = z >= kProgressRoom;
    }
    // The label may reach as far as navigation, or zoom if navigation is dropped.
    const int limit = navigationShown ? l : zoomShown ? z : 0;
    if (limit < wl) ShortenLabel(canvas, limit);

    int x = area.left;
    int advance = 0;
    // Label, progress and find follow one another from the left, each moved on by the advance of
    // the one before; the other three groups stand at the offsets worked out above.
    PlaceOrDrop(canvas, m_label, !m_labelText.empty(), x, area, advance);
    x += advance;
    advance = 0;
    PlaceOrDrop(canvas, m_progress, true, x, area, advance);
    x += advance;
    advance = 0;
    PlaceOrDrop(canvas, m_findGroup, findShown, x, area, advance);
    m_findEdit->SetSearchIcon();
    PlaceOrDrop(canvas, m_navigationGroup, navigationShown, area.left + l, area, advance);
    PlaceOrDrop(canvas, m_displayGroup, displayShown, area.left + m, area, advance);
    PlaceOrDrop(canvas, m_zoomGroup, zoomShown, area.left + z, area, advance);
    // The find group's width is not yet in x, so it is added when shown. With navigation at 350, x
    // at 80 and a find group of 150, 120 is left for the progress element.
    SetSpace(std::max(0, (navigationShown ? l : z) - (x + (findShown ? c : 0))));
}
