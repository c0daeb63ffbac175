// "ZevaDori" 490 and 491: the host's Open and Save dialogs (the toolkit's file chooser) over a
// caller's AVOpenSaveDialogParams, returning core path names in the default file system. They
// start in the last folder used when the preference "kPrefGeneralUseLastDirectory" says so;
// the document-management plug-in ("WorkSite") takes them over when it asks to.
#pragma once

void InstallFileDialogEntries();
