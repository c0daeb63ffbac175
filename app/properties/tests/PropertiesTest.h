// Tests of the properties dialogs over the real core in the program's main window, with their
// host entries in the published table. Fixture PDFs are written object by object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>

#include "DocumentTest.h"
#include "VxTypes.h"

class PropertiesTest : public DocumentTest {
protected:
    static void SetUpTestSuite();

    // Opens a PDF of these objects (object 1 the catalog) as the active document.
    CVxAVDoc* OpenObjects(const std::string& name, const std::vector<std::string>& bodies);
    // A one-page PDF whose page carries these extra entries (e.g. resources or annotations),
    // then the objects from 4 on.
    CVxAVDoc* OpenPage(const std::string& name, const std::string& catalogEntries, const std::string& pageEntries,
                       const std::vector<std::string>& more = {});
    // Saves the document through its own save, closes it and opens its file again.
    static CVxAVDoc* SaveAndReopen(CVxAVDoc* doc);

    static PDDoc PdDoc(CVxAVDoc* doc) { return doc->GetPDDoc(); }
    static CosObj Catalog(PDDoc pdDoc);
    static CosObj Get(CosObj dict, const char* key);
    static bool IsName(CosObj object, const char* name);
    // The raw bytes of an information entry.
    static std::string InfoBytes(PDDoc pdDoc, const char* key);

    // Tells the control's handlers of a change to value, as a click or choice of the user's does.
    static void SendCommand(wxWindow* control, wxEventType type, int value);
    // Runs the step and closes the Document Properties dialog it opens: the tab it opened on, or
    // -1 when no dialog opened.
    static int StartTabOfDialogOpenedBy(const std::function<void()>& step);

    // Runs the dialog modally; the step runs once it shows and then cancels it unless it ended.
    template <class Dialog>
    static int RunModal(Dialog& dialog, const std::function<void(Dialog&)>& step)
    {
        wxTheApp->CallAfter([&dialog, step] {
            step(dialog);
            if (dialog.IsModal()) dialog.EndDialog(Dialog::IdCancel);
        });
        return dialog.DoModal();
    }
};
