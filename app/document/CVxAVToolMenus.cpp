#include "CVxAVToolMenus.h"

#include "CVxAVPageView.h"
#include "HostApplication.h"
#include "model/MenuModel.h"
#include "model/ModuleState.h"
#include "ui/MainFrame.h"
#include "ui/PopupMenu.h"

namespace {

using Item = CVxAVToolMenus::Item;

enum Command {
    kAddBookmark = 115,
    kSendToEvernote = 119,
    kPreviousPage = 32853,
    kNextPage = 32855,
    kAddNote = 32892,
    kZoomIn = 33013,
    kZoomOut = 33014,
    kActualSize = 33021,
    kFitPage = 33022,
    kFitWidth = 33023,
    kHand = 33092,
    kDocumentProperties = 35030,
    kPrint = 57607,
    kDeselectAll = 57632,
    kCopy = 57634,
    kSelectAll = 57642,
};

const Item kSeparator{0, 0};

}  // namespace

const std::vector<Item>& CVxAVToolMenus::HandMenu()
{
    static const std::vector<Item> items = {
        {kZoomIn, 143},  {kZoomOut, 144},        kSeparator, {kNextPage, 244}, {kPreviousPage, 245}, kSeparator,
        {kAddNote, 246}, {kAddBookmark, 0, L"Add Bookmark"}, kSeparator, {kPrint, 248}, kSeparator,
        {kSendToEvernote, 0, L"Send to Evernote"}, kSeparator, {kDocumentProperties, 250},
    };
    return items;
}

const std::vector<Item>& CVxAVToolMenus::ZoomMenu()
{
    static const std::vector<Item> items = {
        {kHand, 141},          kSeparator,           {kZoomIn, 143},         {kZoomOut, 144},
        kSeparator,            {kFitWidth, 266},     {kFitPage, 264},        {kActualSize, 265},
        kSeparator,            {33060, 0, L"25%"},   {33059, 0, L"50%"},     {33058, 0, L"75%"},
        {33057, 0, L"100%"},   {33056, 0, L"125%"},  {33055, 0, L"150%"},    {33054, 0, L"200%"},
        {33053, 0, L"400%"},   {33052, 0, L"800%"},  {33051, 0, L"1600%"},   kSeparator,
        {kDocumentProperties, 250},
    };
    return items;
}

const std::vector<Item>& CVxAVToolMenus::SnapshotMenu()
{
    static const std::vector<Item> items = [] {
        std::vector<Item> menu = {{kHand, 141}, kSeparator};
        menu.insert(menu.end(), HandMenu().begin(), HandMenu().end());
        return menu;
    }();
    return items;
}

const std::vector<Item>& CVxAVToolMenus::TextMenu()
{
    static const std::vector<Item> items = {{kSelectAll, 0, L"Select All"}, {kDeselectAll, 0, L"Deselect All"}};
    return items;
}

const std::vector<Item>& CVxAVToolMenus::TextSelectionMenu()
{
    static const std::vector<Item> items = {
        {kCopy, 237}, kSeparator, {kSelectAll, 0, L"Select All"}, {kDeselectAll, 0, L"Deselect All"},
        kSeparator,   {kAddBookmark, 0, L"Add Bookmark"},
    };
    return items;
}

const std::vector<Item>& CVxAVToolMenus::ImageSelectionMenu()
{
    static const std::vector<Item> items = {{kCopy, 233}};
    return items;
}

bool CVxAVToolMenus::Show(CVxAVPageView& view, const std::vector<Item>& items, ASInt32 x, ASInt32 y)
{
    auto* frame = dynamic_cast<vx::fw::MainFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
    if (!frame) return false;
    vx::fw::MenuModel menu;
    for (const Item& item : items) {
        if (item.command == 0) {
            menu.Append(vx::fw::MenuModel::Separator());
            continue;
        }
        std::wstring text = item.title ? vx::fw::ModuleState::String(item.title) : std::wstring(item.text ? item.text : L"");
        menu.Append(vx::fw::MenuModel::Command(item.command, std::move(text)));
    }
    ASDoublePoint info{};
    view.DeviceToInfo(x, y, &info);
    const wxPoint at = wxPoint(static_cast<int>(info.h), static_cast<int>(info.v)) - view.GetScrollPos();
    const int chosen = vx::fw::PopupMenu(menu, {}, [frame](int id) { return frame->QueryCommand(id); }).Track(&view, at);
    if (chosen > 0) frame->ExecuteCommand({chosen, vx::fw::CommandOrigin::Mouse});
    return true;
}
