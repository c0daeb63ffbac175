/*
 * Lists the loader's extra plug-ins with picture, title and check box, and hands the check box
 * states back to the loader. ReadValues fills the grid from the sorted result of Rows, and
 * WriteValues walks the grid and identifies each plug-in by its name. The preferences passed to
 * both are not used, since the loader keeps the choice. The loader pointer is borrowed from the
 * host application and may be null, in which case the grid stays empty and nothing is written.
 */
#include "CVxPrefPIManagerDlg.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/stattext.h>

#include "host/CVxPluginLoader.h"
#include "host/HostApplication.h"
#include "NativePath.h"
#include "ui/ImageResources.h"
#include "ui/ToolkitPath.h"

namespace {

constexpr int kPictureSize = 32;
// A picture file larger than this is not read.
constexpr std::uintmax_t kLargestPicture = 1 << 20;

struct PluginRow {
    std::wstring name;
    std::wstring title;
    std::wstring description;
    std::wstring link;
    bool enabled;
    wxBitmap picture;
};

// Gives the plug-in's own PNG, or the default picture when there is no path, the file is missing
// or too large, or it cannot be decoded.
wxBitmap Picture(void* module, ASInt32 iconId)
{
    const std::string path = CVxAutoPluginLoader::GetPluginImagePath(module, iconId);
    const wxString file = vx::fw::ToolkitPath::ToToolkit(vx::NativePath::FromBytes(path));
    std::error_code error;
    wxImage image;
    // The size is tested before the file is decoded. With an error code, file_size does not throw
    // for a missing file but reports the largest value, so the limit refuses that too. Rescale
    // forces 32 by 32 and does not keep the proportions.
    if (!path.empty() && std::filesystem::file_size(path, error) <= kLargestPicture && !error &&
        image.LoadFile(file, wxBITMAP_TYPE_PNG) && image.IsOk())
        return wxBitmap(image.Rescale(kPictureSize, kPictureSize, wxIMAGE_QUALITY_HIGH));
    return vx::fw::ImageResources::Bitmap(CVxPrefPIManagerDlg::kDefaultPicture);
}

std::vector<PluginRow> Rows(CVxAutoPluginLoader& loader)
{
    std::vector<PluginRow> rows;
    for (ASInt32 i = 0; i < loader.GetNumExtraPlugins(); ++i) {
        PluginRow row;
        void* module = nullptr;
        ASInt32 iconId = 0;
        // A plug-in whose information cannot be had gets no row, so row numbers in the grid are
        // not loader indexes.
        if (!loader.GetExtraPluginInfo(i, row.name, row.title, row.description, row.link, row.enabled, module, iconId))
            continue;
        // Title and description fall back to the name, so a row has text to show. This comes
        // before the sort, which compares titles.
        if (row.title.empty()) row.title = row.name;
        if (row.description.empty()) row.description = row.name;
        row.picture = Picture(module, iconId);
        rows.push_back(std::move(row));
    }
    // Plug-ins with equal titles keep the loader's order. The comparison goes by character code,
    // so "Zoom" comes before "alpha".
    std::stable_sort(rows.begin(), rows.end(), [](const PluginRow& a, const PluginRow& b) { return a.title < b.title; });
    return rows;
}

}  // namespace

CVxPrefPIManagerDlg::CVxPrefPIManagerDlg(wxWindow* parent)
    : PrefPage(parent, "CVxPrefPIManagerDlg", "PIManager"), m_loader(TheHostApplication().pluginLoader)
{
}

bool CVxPrefPIManagerDlg::IsAvailable()
{
    CVxAutoPluginLoader* loader = TheHostApplication().pluginLoader;
    return loader && loader->IsPluginManagerAvailable();
}

void CVxPrefPIManagerDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Plug-in manager");
    m_grid = new CVxPIMGridCtrl(group->GetStaticBox(), kGridId);
    m_grid->SetMinSize(FromDIP(wxSize(-1, 300)));
    m_grid->OnChanged([this] { EnableParentApply(); });
    group->Add(m_grid, 1, wxEXPAND | wxALL, FromDIP(4));
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                "The changes take effect after Velox Zenit is started again."),
               0, wxALL, FromDIP(4));
    SetSizer(column);
}

void CVxPrefPIManagerDlg::ReadValues(PrefCabinet&)
{
    if (!m_loader) return;
    for (const PluginRow& row : Rows(*m_loader))
        m_grid->AddPlugin(row.name, row.enabled, row.picture, row.title, row.description, row.link);
}

void CVxPrefPIManagerDlg::WriteValues(PrefCabinet&)
{
    if (!m_loader) return;
    // Every named row is passed on at each Apply, changed or not. The name is the key here,
    // because the title may be only display text; a row without a name is skipped.
    for (int i = 0; i < m_grid->RowCount(); ++i)
        if (!m_grid->Name(i).empty()) m_loader->SetPIEnabled(m_grid->Name(i).c_str(), m_grid->CheckBox(i)->GetValue());
}
