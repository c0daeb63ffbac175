// The host's open and save dialog entries ("ZevaDori" 490 and 491) go through the plug-in
// while it is loaded: its entries take their places in the table, so that every caller, the
// host included, reaches them. A caller that allows other file systems (kAVOpenSaveWebDav) gets
// the URL-capable CVxFileDialog, with the host's own dialog behind its Browse; every other
// caller gets the host's dialog. A typed web address comes back as one path name of
// "ASFileSysDav".
#pragma once

#include "tables/ZevaDoriEntries.h"

ASBool AVAppOpenDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths,
                                ASUns16* count, ASInt16* filterIndex);
ASBool AVAppSaveDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path,
                                ASInt16* filterIndex);

// Puts the plug-in's entries in place of the host's, which are kept.
void ReplaceHostDialogEntries();
// Puts the host's entries back, so that nothing reaches the plug-in after it unloaded.
void RestoreHostDialogEntries();
