// A document's own actions: the catalog's additional actions around closing and saving, its
// document-level scripts (run once), and action chains along their "Next" entries. The
// "JavaScript" plug-in, when present, is told which event runs around each of them.
#pragma once

#include "VxTypes.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

class CVxAVDoc;

class CVxAVDocActions {
public:
    // Additional-action keys of the catalog's "AA".
    static constexpr const char* kWillClose = "WC";
    static constexpr const char* kWillSave = "WS";
    static constexpr const char* kDidSave = "DS";

    // The document's "JavaScript" name tree, in the core's order, once per document.
    static void InitializeDocumentJS(CVxAVDoc& doc);
    // The catalog's additional action under "WC", "WS" or "DS", if any; failures are logged.
    static void ProcessDocumentAction(CVxAVDoc& doc, const char* key);
    // Runs the action under the key of the owner's "AA" dictionary through the document's action
    // performer; with an event name the "JavaScript" plug-in hears that event around it. False
    // without a valid action.
    static bool RunAdditionalAction(CVxAVDoc& doc, CosObj owner, const char* key, const char* eventName = nullptr,
                                    const char* objectType = "Doc");
    // The page's "O" (Open) or "C" (Close) action, the "JavaScript" plug-in hearing that page
    // event around it; any other key runs nothing.
    static bool RunPageAction(CVxAVDoc& doc, CosObj page, const char* key);
    // The action and those its "Next" entries lead to, each through the handler of its type. The
    // chain stops at an invalid action, at an action it already ran, or when the document was
    // closed (string 530 when actions were left).
    static void PerformAction(AVDoc doc, PDAction action);
    // Whether "AA" holds a JavaScript action under "WC", "WP", "DP", "WS" or "DS".
    static bool HasDocumentAction(const CVxAVDoc& doc);

private:
    static ASBool RunNamedScript(CosObj key, CosObj value, void* doc);
};
