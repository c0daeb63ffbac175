// "ZevaDori" undo entries: sections and actions of the front document's current undo manager,
// switching between its main and alternate manager.
#pragma once

void InstallUndoEntries();
