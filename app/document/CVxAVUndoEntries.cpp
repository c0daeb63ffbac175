/*
 * Lets clients record undo sections and actions on the front document through a host entry table.
 * A section is opened first, on the main or the alternate manager, and that manager becomes
 * current; the Add entries then put their actions into its open section. Without a front document
 * or a manager they record nothing and give 0. Entries that take a PDPage or PDDoc first check
 * that it belongs to the front document, because that document's history is where the action
 * lands.
 */
#include "CVxAVUndoEntries.h"

#include <string>

#include "CVxAVDoc.h"
#include "CVxAVEntryGuard.h"
#include "CVxAVUndoAddCosResource.h"
#include "CVxAVUndoCallback.h"
#include "CVxAVUndoCosAdd.h"
#include "CVxAVUndoManager.h"
#include "CVxAVUndoPDDocDeletePage.h"
#include "CVxAVUndoPDPageAddAnnot.h"
#include "CVxAVUndoSetPDEContent.h"
#include "host/HostApplication.h"
#include "host/TypedHostEntry.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVUndoManager";

CVxAVDoc* Front()
{
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? CVxAVDoc::FromHandle(front) : nullptr;
}

CVxAVUndoManager* Current()
{
    CVxAVDoc* front = Front();
    return front ? front->GetCurrentUndoManager() : nullptr;
}

// A null name gives a section with an empty name, not a failure.
std::wstring NameOf(const char* name)
{
    return vx::Utf8::ToWide(name ? name : "", vx::Utf8Policy::Replace);
}

// The alternate history goes whenever the main manager becomes current again.
bool UseMain(CVxAVDoc& doc)
{
    CVxAVUndoManager* current = doc.GetCurrentUndoManager();
    if (!current) return false;
    // Already on the main manager: its history must survive, so the clearing below is skipped.
    if (current == doc.GetMainUndoManager()) return true;
    current->Clear();
    doc.UseMainUndoManager();
    return true;
}

ASInt32 BeginMainSection(const std::wstring& name)
{
    CVxAVDoc* doc = Front();
    // The main manager is checked before UseMain runs, so the alternate history is not dropped for
    // a section that could not be opened anyway.
    if (!doc || !doc->GetMainUndoManager() || !UseMain(*doc)) return 0;
    CVxAVUndoManager& main = *doc->GetMainUndoManager();
    const ASInt32 begun = main.BeginSection(name);
    // BeginSection adds the new name to the Undo button but leaves the Redo button's list alone,
    // although it empties the redo stack. The refresh brings both in line.
    main.RefreshLists();
    return begun;
}

ASInt32 AVUndoBeginSection_Internal(const char* name)
{
    return BeginMainSection(NameOf(name));
}

ASInt32 AVUndoBeginSectionWithASText_Internal(ASText name)
{
    return BeginMainSection(WideTextOf(name));
}

ASInt32 BeginSecondarySection(const std::wstring& name)
{
    CVxAVDoc* doc = Front();
    CVxAVUndoManager* alternate = doc ? doc->GetAlternateUndoManager() : nullptr;
    if (!alternate) return 0;
    // Nothing is cleared on this switch: the main history waits unchanged, and it is UseMain that
    // drops the alternate one on the way back.
    doc->UseAlternateUndoManager();
    const ASInt32 begun = alternate->BeginSection(name);
    alternate->RefreshLists();
    return begun;
}

ASInt32 AVUndoBeginSecondarySection_Internal(const char* name)
{
    return BeginSecondarySection(NameOf(name));
}

ASInt32 AVUndoBeginSecondarySectionWithASText_Internal(ASText name)
{
    return BeginSecondarySection(WideTextOf(name));
}

ASInt32 AVUndoRestorePrimary_Internal()
{
    CVxAVDoc* doc = Front();
    if (!doc || !doc->GetCurrentUndoManager()) return 0;
    // With the main manager already current there is nothing to restore, and the call still counts
    // as done.
    if (doc->GetCurrentUndoManager() != doc->GetMainUndoManager()) {
        UseMain(*doc);
        doc->GetMainUndoManager()->RefreshLists();
    }
    return 1;
}

ASInt32 AVUndoCancelSection_Internal()
{
    CVxAVUndoManager* current = Current();
    // Also 0 when the manager exists but has no open section.
    return current ? current->CancelSection() : 0;
}

// Adds what make() creates to the current manager's open section.
template <class Make>
ASInt32 Add(const char* entry, Make&& make)
{
    CVxAVUndoManager* current = Current();
    if (!current) return 0;
    // The manager calls make only when it has an open section, so a refused call creates no
    // action. Whatever make reads from the core is read inside EntryRaising too.
    return EntryRaising(kSource, entry, __LINE__, [&] { return current->Add(make); });
}

ASInt32 AVUndoAddCosAdd_Internal(CosObj container, ASInt32 index, CosObj value)
{
    return Add(__func__, [&] { return CVxAVUndoCosAdd::InArray(container, index, value); });
}

ASInt32 AVUndoAddCosAddEx_Internal(CosObj container, Atom key, CosObj value)
{
    return Add(__func__, [&] { return CVxAVUndoCosAdd::InDict(container, key, value); });
}

ASInt32 AVUndoAddCallback_Internal(AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData)
{
    // When the result is 0 for want of an open section, no action exists to call free later, so
    // the client data stays with the caller.
    return Add(__func__, [&] { return std::make_unique<CVxAVUndoCallback>(undo, redo, free, clientData); });
}

ASInt32 AVUndoAddCallbackWithID_Internal(AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData,
                                         AVUndoActionID id)
{
    // The id can be read back through AVUndoGetLastActionID_Internal as long as this is the last
    // action of the open section.
    return Add(__func__, [&] { return std::make_unique<CVxAVUndoCallback>(undo, redo, free, clientData, id); });
}

// Without a front document this is false, even for a null pdDoc.
bool IsFrontPDDoc(PDDoc pdDoc)
{
    CVxAVDoc* front = Front();
    return front && front->GetPDDoc() == pdDoc;
}

ASInt32 AVUndoAddCosResource_Internal(PDPage page, const char* category, const char* name, CosObj resource)
{
    // The owner is checked before anything is built; a page of another document would otherwise be
    // recorded in the front document's history.
    if (!IsFrontPDDoc(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page))) return 0;
    return Add(__func__, [&] {
        // The action gets the page's Cos object and not the PDPage, so a later Undo does not rely
        // on a PDPage the client may have released by then.
        return std::make_unique<CVxAVUndoAddCosResource>(VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page), category,
                                                         name, resource);
    });
}

ASInt32 AVUndoAddPageAnnot_Internal(PDPage page, ASInt32 index, PDAnnot annot)
{
    if (!IsFrontPDDoc(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page))) return 0;
    return Add(__func__, [&] {
        // Page and annotation are both handed over as Cos objects, for the same reason as in the
        // resource entry.
        return std::make_unique<CVxAVUndoPDPageAddAnnot>(VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page),
                                                         VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot), index);
    });
}

ASInt32 AVUndoAddDeletePage_Internal(PDDoc pdDoc, ASInt32 pageIndex)
{
    if (!IsFrontPDDoc(pdDoc)) return 0;
    return Add(__func__, [&] { return std::make_unique<CVxAVUndoPDDocDeletePage>(pdDoc, pageIndex); });
}

ASInt32 AVUndoAddSetPDEContent_Internal(CosObj page, CosObj previousContents, CosObj previousResources,
                                        CosObj newContents, CosObj newResources)
{
    return Add(__func__, [&] {
        return std::make_unique<CVxAVUndoSetPDEContent>(page, previousContents, previousResources, newContents,
                                                        newResources);
    });
}

AVUndoActionID AVUndoGetLastActionID_Internal()
{
    CVxAVUndoManager* current = Current();
    // The -1 of kNoTag has two sources here: no current manager, or a last action that was added
    // without an id.
    return current ? current->GetLastActionID() : CVxAVUndoAction::kNoTag;
}

void* AVUndoGetSectionData_Internal()
{
    CVxAVUndoManager* current = Current();
    // Null also when the last action is not a callback action, since other kinds carry no client
    // data.
    return current ? current->GetSectionData() : nullptr;
}

// Works on the given document, not the front one, and empties just the manager current there; its
// other manager keeps its sections.
void AVUndoClear_Internal(AVDoc doc)
{
    if (!doc) return;
    if (CVxAVUndoManager* current = CVxAVDoc::FromHandle(doc)->GetCurrentUndoManager()) current->Clear();
}

}  // namespace

// Defining an entry function does not publish it: a new one needs its own line here to get into
// the table.
void InstallUndoEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVUndoBeginSection_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoBeginSectionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoBeginSecondarySection_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoBeginSecondarySectionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoRestorePrimary_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoCancelSection_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddCosAdd_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddCosAddEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddCallback_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddCallbackWithID_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddCosResource_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddPageAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddDeletePage_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoAddSetPDEContent_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoGetLastActionID_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoGetSectionData_Internal);
    VX_SET_TYPED_ENTRY(t, AVUndoClear_Internal);
}
