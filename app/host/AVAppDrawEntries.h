// The "ZevaDori" entries that draw a page with its annotations (slots 608, 706-710) or a form
// XObject (slot 618) into a rectangle of a device context.
#pragma once

void InstallDrawEntries();
