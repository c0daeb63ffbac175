/*
 * Builds a complete ribbon bar for tests, with icons drawn in code so that no image files are
 * needed. The constructor does all the work: the File button and main category first, then Home,
 * Edit and the context category, and the default quick access commands last. Elements are made,
 * configured and then moved into a panel, which owns them from there on. The pointers kept in the
 * struct only point into the bar.
 */
#include "SampleRibbon.h"

#include "ribbon/model/RibbonCheckBox.h"
#include "ribbon/model/RibbonColourButton.h"
#include "ribbon/model/RibbonFontComboBox.h"
#include "ribbon/model/RibbonHyperlink.h"
#include "ribbon/model/RibbonSeparator.h"

namespace vx::ribbon::test {

namespace {

// A rounded square in one colour with a lighter centre.
RibbonImage Icon(int size, std::uint32_t rgb)
{
    // Pixels start at 0, so the one-pixel border and the cut corners keep a zero top byte, while
    // drawn pixels get 0xFF there.
    RibbonImage image{size, size, std::vector<std::uint32_t>(static_cast<size_t>(size * size), 0)};
    // For size 16 this is 3, so each corner loses the two by two pixels at 1 to 2 or 13 to 14.
    const int r = size / 5;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const bool corner = (x < r || x >= size - r) && (y < r || y >= size - r);
            if (corner) continue;
            // For size 16 the centre covers pixels 5 to 11. Setting the high bit of each channel
            // lightens it: 0x2B579A becomes 0xABD79A.
            const bool inner = x > size / 4 && x < size * 3 / 4 && y > size / 4 && y < size * 3 / 4;
            image.pixels[static_cast<size_t>(y * size + x)] = 0xFF000000u | (inner ? (rgb | 0x808080u) : rgb);
        }
    return image;
}

void AddIcons(RibbonCategory& category)
{
    // Eight colours give the indexes 0 to 7 that the elements below use. Both lists are filled in
    // the same order, so one index finds the same icon in either size.
    const std::uint32_t colours[] = {0x2B579A, 0xD24726, 0x217346, 0x7719AA, 0xB7472A, 0x0078D7, 0x5C2D91, 0x107C10};
    for (std::uint32_t c : colours) {
        category.GetImageList(false).Append(Icon(16, c));
        category.GetImageList(true).Append(Icon(32, c));
    }
}

std::unique_ptr<RibbonButton> Button(std::uint32_t id, const std::wstring& text, int image, bool large,
                                     const std::wstring& keys = {})
{
    // A button that is not large gets -1 in place of a large image.
    auto button = std::make_unique<RibbonButton>(id, text, image, large ? image : -1);
    button->SetKeys(keys);
    button->SetToolTipText(text);
    return button;
}

}  // namespace

SampleRibbon::SampleRibbon()
{
    auto file = std::make_unique<RibbonMainButton>(L"File");
    file->SetKeys(L"F");
    bar.SetMainButton(std::move(file));
    RibbonCategory* main = bar.AddMainCategory(L"File");
    AddIcons(*main);
    // No panel was added here: the main category is relied on to come with its first one.
    main->GetPanel(0)->Add(Button(SampleCommandIds::kOpen, L"Open", 1, false, L"O"));
    main->GetPanel(0)->Add(Button(SampleCommandIds::kSave, L"Save", 2, false, L"S"));

    home = bar.AddCategory(L"Home");
    home->SetKeys(L"H");
    AddIcons(*home);
    RibbonPanel* view = home->AddPanel(L"View", Icon(16, 0x2B579A));
    view->Add(Button(33092, L"Hand", 0, true, L"H"));
    // Held in a local until its sub-items are in, because Add takes the button away.
    auto zoom = Button(SampleCommandIds::kZoomTool, L"Zoom", 1, true, L"Z");
    zoom->SetDescription(L"Zoom in or out of the page.");
    zoom->AddSubItem(Button(SampleCommandIds::kZoomIn, L"Zoom In", 1, false, L"ZJ"));
    zoom->AddSubItem(Button(33014, L"Zoom Out", 2, false, L"ZK"));
    zoom->AddSubItem(std::make_unique<RibbonSeparator>(true));
    zoom->AddSubItem(Button(33057, L"100%", -1, false, L"10"));
    view->Add(std::move(zoom));
    view->Add(Button(33023, L"Fit Width", 3, false, L"D"));
    view->Add(Button(33022, L"Fit Page", 4, false, L"G"));
    view->Add(Button(33067, L"Rotate View", 5, false, L"R"));
    view->SetJustifyColumns(true);
    view->EnableLaunchButton(23401, L"View Options", L"More ways to show the page.");

    RibbonPanel* font = home->AddPanel(L"Font", Icon(16, 0xD24726));
    auto face = std::make_unique<RibbonFontComboBox>(21000, 0, 1, 0, 110);
    face->SetEditText(L"Sans");
    font->Add(std::move(face));
    auto size = std::make_unique<RibbonComboBox>(SampleCommandIds::kFontSize, false, 60, L"Size");
    // Each item carries its number next to its text, 8 for "8".
    for (const wchar_t* s : {L"8", L"10", L"12", L"14", L"18", L"24"}) size->AddItem(s, std::wcstoul(s, nullptr, 10));
    // Items count from 0, so this is "12".
    size->SelectItem(2);
    // Add hands the element back as its base type; the cast is sound because the object moved in
    // is a combo box.
    fontSize = static_cast<RibbonComboBox*>(font->Add(std::move(size)));
    auto colour = std::make_unique<RibbonColourButton>(21002, L"Colour", 6, RibbonColour::Rgb(240, 71, 28));
    colour->SetDefaultCommand(false);
    colour->EnableAutomaticButton(L"No Color", RibbonColour::None());
    colour->EnableOtherButton(L"More Colors...", L"More Colors...");
    font->Add(std::move(colour));
    font->Add(std::make_unique<RibbonCheckBox>(52, L"Show Grid"));
    help = static_cast<RibbonHyperlink*>(
        font->Add(std::make_unique<RibbonHyperlink>(RibbonElement::kNoId, L"Help", L"https://example.org/help")));

    RibbonPanel* pages = home->AddPanel(L"Pages", Icon(16, 0x217346));
    auto pageEdit = std::make_unique<RibbonEdit>(SampleCommandIds::kPage, 50, L"Page");
    pageEdit->SetEditText(L"1");
    pageEdit->EnableSpinButtons(1, 99);
    page = static_cast<RibbonEdit*>(pages->Add(std::move(pageEdit)));
    auto zoomSlider = std::make_unique<RibbonSlider>(SampleCommandIds::kSlider, 100);
    zoomSlider->SetZoomButtons(true);
    // The range comes first, so that 500 is set against 0 to 1000 and lands in the middle.
    zoomSlider->SetRange(0, 1000);
    zoomSlider->SetPos(500, false);
    slider = static_cast<RibbonSlider*>(pages->Add(std::move(zoomSlider)));

    auto gallery = std::make_unique<RibbonPaletteButton>(SampleCommandIds::kStamps, L"Stamps", 7, 7, RibbonSize{20, 20});
    RibbonImageList stampIcons({20, 20});
    for (std::uint32_t c : {0xC00000u, 0x00B050u, 0x0070C0u, 0x7030A0u, 0xFFC000u, 0x404040u, 0xFF6699u, 0x00B0F0u})
        stampIcons.Append(Icon(20, c));
    gallery->ReplacePalette(stampIcons, {L"Approved", L"Draft"}, {1, 2});
    // Eight icons at four to a row make two rows.
    gallery->SetIconsInRow(4);
    stamps = static_cast<RibbonPaletteButton*>(home->AddPanel(L"Stamps", Icon(16, 0xC00000))->Add(std::move(gallery)));

    edit = bar.AddCategory(L"Edit");
    edit->SetKeys(L"E");
    AddIcons(*edit);
    RibbonPanel* tools = edit->AddPanel(L"Tools", Icon(16, 0x7719AA));
    tools->Add(Button(33093, L"Select", 0, true, L"S"));
    tools->Add(Button(33094, L"Text", 3, true, L"T"));
    auto findEdit = std::make_unique<RibbonEdit>(SampleCommandIds::kFind, 100);
    findEdit->EnableSearchMode(true, L"Find");
    findEdit->SetSearchImage(Icon(16, kFindIconRgb));
    find = static_cast<RibbonEdit*>(tools->Add(std::move(findEdit)));

    format = bar.AddContextCategory(L"Format", L"Drawing Tools", SampleCommandIds::kContext, RibbonCategoryColour::Orange);
    AddIcons(*format);
    format->AddPanel(L"Arrange", Icon(16, 0xB7472A))->Add(Button(40001, L"Bring Forward", 5, true));

    home->AddHidden(Button(57643, L"Undo", 7, false));
    // Comes after the elements are in place, since the toolbar shows nothing for an id without an
    // element.
    bar.SetQuickAccessDefaultState({SampleCommandIds::kOpen, SampleCommandIds::kSave, SampleCommandIds::kUndo});
    bar.EnableMinimizeButton(true);
}

}  // namespace vx::ribbon::test
