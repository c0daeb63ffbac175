// "ZevaDori" entries of the page view's view changes and drawing: go to a page, zoom, layout
// mode, rotation, scrolling, drawing now and the machine ports. Put in before the host tables
// are first looked up.
#pragma once

void InstallPageViewEntries();
