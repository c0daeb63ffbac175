// The header band of the cloud dialogs, when the preference "kPrefInterfaceShowDlgHeaders" of
// "kPreferences" is set (default on): the title and description texts of the plug-in and a picture.
#pragma once

#include <wx/bitmap.h>

class CQzDialog;

// A text id of 0 leaves that text out.
void AddCloudDialogHeader(CQzDialog& dialog, int titleId, int descriptionId, const wxBitmap& icon = wxBitmap());
// With the account dialogs' picture (log-in, sign-up and account confirmation), 64 pixels square.
void AddCloudAccountDialogHeader(CQzDialog& dialog, int titleId, int descriptionId);
