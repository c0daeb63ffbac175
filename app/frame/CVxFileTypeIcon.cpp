/*
 * Finds a file's icon in two steps: GIO turns the file name into a content type and that type into
 * an icon, then wxArtProvider is asked for each of the icon's theme names until one gives a
 * bitmap.
 */
#include "CVxFileTypeIcon.h"

#include <filesystem>
#include <system_error>

#include <gio/gio.h>
#include <wx/artprov.h>

#include "host/IsWebAddress.h"
#include "NativePath.h"

namespace {

// The theme's names for the type, most particular first (its own, then its generic kind's).
wxBitmap ThemeIcon(GIcon* icon, int side)
{
    // An icon that carries no theme names gives an empty bitmap.
    if (!G_IS_THEMED_ICON(icon)) return wxBitmap();
    for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon)); name && *name; ++name) {
        const wxBitmap found = wxArtProvider::GetBitmap(wxString::FromUTF8(*name), wxART_LIST, wxSize(side, side));
        if (found.IsOk()) return found;
    }
    return wxBitmap();
}

}  // namespace

wxBitmap CVxFileTypeIcon::For(const std::wstring& path, int side)
{
    std::error_code error;
    if (IsWebAddress(path) || !std::filesystem::is_regular_file(vx::NativePath::ToPath(path), error)) return wxBitmap();
    // Only the name is passed, with no data, so the file's contents are not read.
    gchar* type = g_content_type_guess(vx::NativePath::ToBytes(path).c_str(), nullptr, 0, nullptr);
    GIcon* icon = type ? g_content_type_get_icon(type) : nullptr;
    g_free(type);
    if (!icon) return wxBitmap();
    const wxBitmap found = ThemeIcon(icon, side);
    // The names belong to the icon, so it is released only after the lookup.
    g_object_unref(icon);
    return found;
}
