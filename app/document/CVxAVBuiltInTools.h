// The program's own tools and selection servers, registered once at start-up: the tools in the
// order Hand (the default tool), Zoom, Select, Snapshot, then the "Text" and "Image" servers,
// and the search's watch on the front document.
#pragma once

class CVxAVBuiltInTools {
public:
    // Once: nothing when they are registered already.
    static void Register();
};
