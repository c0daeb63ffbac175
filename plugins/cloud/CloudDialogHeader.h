// The header band of the cloud dialogs, when the preference "kPrefInterfaceShowDlgHeaders" of
// "kPreferences" is set (default on): the title and description texts of the plug-in.
#pragma once

class CQzDialog;

void AddCloudDialogHeader(CQzDialog& dialog, int titleId, int descriptionId);
