/*
 * Runs the scripts and actions a PDF carries: its named document-level scripts, the AA actions of
 * its catalog and pages, and chains of actions linked by Next. Scripts and AA actions are looked
 * up in the Cos objects, wrapped in a begin and end event for the "JavaScript" plug-in and handed
 * to the program's perform-action entry. PerformAction walks a chain itself, giving an action to
 * the handler of its type, while two watchers tell it whether the document closed meanwhile.
 * Document scripts and catalog actions run under a BusyScope, so CanClose answers false until they
 * end.
 */
#include "CVxAVDocActions.h"

#include <set>
#include <string>

#include "CVxAVDoc.h"
#include "Cos/CQzCosObj.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/COSTable.h"
#include "tables/JavaScriptTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVDoc";
constexpr ASInt16 kShiftKey = 0x1;
constexpr ASInt16 kControlKey = 0x2;

// The event the "JavaScript" plug-in hears around a script or action of the document.
class DocumentEvent {
public:
    // Shift and Control are sampled here, once, so the begin and end calls report the keys held
    // when the event was built, not those held when the script finishes. Only named scripts pass a
    // scriptName; it is null for AA actions.
    DocumentEvent(PDDoc doc, const char* name, const char* scriptName = nullptr, const char* objectType = "Doc")
    {
        const ASInt16 modifiers = VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)();
        m_record.ctrlDown = (modifiers & kControlKey) ? 1 : 0;
        m_record.shiftDown = (modifiers & kShiftKey) ? 1 : 0;
        m_record.eventName = name;
        m_record.document = doc;
        m_record.targetName = scriptName;
        m_record.objectType = objectType;
    }

    // The run between the plug-in's begin and end; without the plug-in it runs alone.
    template <class Run>
    void Around(Run&& run)
    {
        if (gJavaScriptHFT.table) VX_ENTRY(gJavaScriptHFT, JavaScript_EventBegin)(&m_record);
        run();
        if (gJavaScriptHFT.table) VX_ENTRY(gJavaScriptHFT, JavaScript_EventEnd)(&m_record);
    }

private:
    JSEventRecord m_record;
};

// Null for any other key, on which ProcessDocumentAction returns without running anything. A null
// key is read as an empty one.
const char* EventNameOf(const char* key)
{
    const std::string k(key ? key : "");
    if (k == CVxAVDocActions::kWillClose) return "Close";
    if (k == CVxAVDocActions::kWillSave) return "Will Save";
    if (k == CVxAVDocActions::kDidSave) return "Did Save";
    return nullptr;
}

PDAction ActionOf(CosObj dict)
{
    return VX_ENTRY(gPDModelHFT, PDModel_ActionFromCosObj)(dict);
}

bool IsValid(PDAction action)
{
    return VX_ENTRY(gPDModelHFT, PDModel_ActionIsValid)(action) != 0;
}

CosObj CatalogOf(PDDoc doc)
{
    return VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc));
}

// What the chain's watchers learn while its actions run.
struct ChainWatch {
    // Both handles are taken before the first action runs, and the callbacks only compare them, so
    // a closed document is never read through them.
    AVDoc doc;
    PDDoc pdDoc;
    bool docClosed = false;
    bool pdDocClosed = false;

    bool Closed() const { return docClosed || pdDocClosed; }
};

// Another document may close while the chain runs, so only a notice for the watched one sets the
// flag.
void ChainDocClosed(AVDoc doc, void* watch)
{
    auto* w = static_cast<ChainWatch*>(watch);
    if (doc == w->doc) w->docClosed = true;
}

void ChainPDDocWillClose(PDDoc doc, void* watch)
{
    auto* w = static_cast<ChainWatch*>(watch);
    if (doc == w->pdDoc) w->pdDocClosed = true;
}

// Registers the chain's two watchers for as long as it lives.
class ChainWatchers {
public:
    // The watch is registered by address, so it has to outlive this object: PerformAction declares
    // it first, and it is therefore destroyed last.
    explicit ChainWatchers(ChainWatch& watch) : m_watch(watch) { Set(VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)); }
    ~ChainWatchers() { Set(VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)); }
    ChainWatchers(const ChainWatchers&) = delete;
    ChainWatchers& operator=(const ChainWatchers&) = delete;

private:
    // Registering and unregistering share this code so that both pass the same selectors,
    // procedures and watch address, which is how a registration is matched to its removal.
    void Set(AVAppRegisterNotification_Internal_Proc entry)
    {
        QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PerformAction", [&] {
            entry(AVDocClosed_Selector, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&ChainDocClosed),
                  &m_watch);
            entry(kPDDocWillClose, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&ChainPDDocWillClose),
                  &m_watch);
        });
    }

    ChainWatch& m_watch;
};

// An action whose type has no handler, or whose handler has no Perform, does nothing here, and the
// chain moves on to its Next.
void Perform(PDAction action, AVDoc doc)
{
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_ActionGetCosObj)(action);
    const Atom type = VX_ENTRY(gPDModelHFT, PDModel_ActionGetSubtype)(action);
    const AVActionHandler handler = VX_ENTRY(gZevaDoriHFT, AVAppGetActionHandlerByType_Internal)(type);
    if (handler && handler->procs && handler->procs->Perform) handler->procs->Perform(handler->clientData, dict, doc);
}

void AlertChainStopped()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PerformAction", [] {
        const CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kActionsStopped).c_str());
        VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    });
}

}  // namespace

void CVxAVDocActions::InitializeDocumentJS(CVxAVDoc& doc)
{
    // The turn is taken before any script runs, so a call made from within one of them returns
    // here. It is used up even when the document has no valid name tree.
    if (!doc.TakeJavaScriptInitialization()) return;
    const CVxAVDoc::BusyScope busy(doc);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::InitializeDocumentJS", [&] {
        const PDNameTree tree = VX_ENTRY(gPDModelHFT, PDModel_DocGetNameTree)(doc.GetPDDoc(), QzAtom("JavaScript"));
        if (VX_ENTRY(gPDModelHFT, PDModel_NameTreeIsValid)(tree))
            VX_ENTRY(gPDModelHFT, PDModel_NameTreeEnum)(tree, &RunNamedScript, &doc);
    });
}

ASBool CVxAVDocActions::RunNamedScript(CosObj key, CosObj value, void* document)
{
    CVxAVDoc& doc = *static_cast<CVxAVDoc*>(document);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::AVDocJavaScriptNameTreeProc", [&] {
        ASInt32 length = 0;
        const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(key, &length);
        // The bytes are copied by the length that comes with them, and an absent string gives an
        // empty name. The copy lives until the event around the script has ended.
        const std::string name(bytes ? bytes : "", bytes ? static_cast<size_t>(length) : 0);
        const PDAction action = ActionOf(value);
        // This leaves only the guarded block: the entry is skipped and the enumeration still gets
        // its 1.
        if (!IsValid(action)) return;
        DocumentEvent(doc.GetPDDoc(), "Open", name.c_str()).Around([&] {
            VX_ENTRY(gZevaDoriHFT, AVDocPerformAction_Internal)(doc.Handle(), action);
            doc.SetHasJavaScript();
        });
    });
    // Nonzero asks for the next entry, so one invalid script does not keep the later ones from
    // running.
    return 1;
}

void CVxAVDocActions::ProcessDocumentAction(CVxAVDoc& doc, const char* key)
{
    const char* eventName = EventNameOf(key);
    if (!eventName) return;
    const CVxAVDoc::BusyScope busy(doc);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::ProcessDocumentAction",
               [&] { RunAdditionalAction(doc, CatalogOf(doc.GetPDDoc()), key, eventName); });
}

bool CVxAVDocActions::RunPageAction(CVxAVDoc& doc, CosObj page, const char* key)
{
    // Only "O" and "C" name a page event; with any other key, or null, nothing is looked up and
    // the result is false.
    const std::string k(key ? key : "");
    const char* eventName = k == "O" ? "Open" : k == "C" ? "Close" : nullptr;
    return eventName && RunAdditionalAction(doc, page, key, eventName, "Page");
}

bool CVxAVDocActions::RunAdditionalAction(CVxAVDoc& doc, CosObj owner, const char* key, const char* eventName,
                                          const char* objectType)
{
    const CosObj additional = VX_ENTRY(gCOSHFT, COS_DictGet)(owner, QzAtom("AA"));
    // An owner without AA yields an object that is not a dictionary, so this test also covers the
    // missing entry. For example, a page with key "O" runs the action at AA, then O, as the "Open"
    // event of a "Page"; false means no valid action was found there.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(additional) != kQzCosDict) return false;
    const PDAction action = ActionOf(VX_ENTRY(gCOSHFT, COS_DictGet)(additional, QzAtom(key)));
    if (!IsValid(action)) return false;
    const auto perform = [&] { VX_ENTRY(gZevaDoriHFT, AVDocPerformAction_Internal)(doc.Handle(), action); };
    if (eventName)
        DocumentEvent(doc.GetPDDoc(), eventName, nullptr, objectType).Around(perform);
    else
        perform();
    return true;
}

// Nothing of the document is touched once an action closed it: its objects went with it.
void CVxAVDocActions::PerformAction(AVDoc doc, PDAction action)
{
    ChainWatch watch{doc, CVxAVDoc::FromHandle(doc)->GetPDDoc()};
    const ChainWatchers watchers(watch);
    // Holds the ids already performed, so a Next that leads back ends the chain: with ids 12, 15,
    // 12 the third insert fails and two actions have run.
    std::set<uint64_t> ran;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PerformAction", [&] {
        while (IsValid(action) && ran.insert(action.id).second) {
            CosObj next;
            bool hasNext = false;
            // Next is read before the action runs, because the action may close the document and
            // take its dictionary along. If the reading fails, hasNext stays false: this action
            // still runs, as the last one.
            QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PerformAction", [&] {
                next = VX_ENTRY(gCOSHFT, COS_DictGet)(VX_ENTRY(gPDModelHFT, PDModel_ActionGetCosObj)(action),
                                                      QzAtom("Next"));
                hasNext = IsValid(ActionOf(next));
            });
            Perform(action, doc);
            // Tested before anything of the document is used again. The user is alerted only when
            // a valid next action is being dropped, not when the closing action was the last.
            if (watch.Closed()) {
                if (hasNext) AlertChainStopped();
                return;
            }
            if (!hasNext) return;
            if (!QZ_GUARDED(kSource, "CVxAVDoc::PerformAction", [&] { action = ActionOf(next); })) return;
        }
    });
}

// True when at least one of the catalog's five actions is itself of type JavaScript. Other types
// do not count, and actions behind a Next are not looked at. Without a core document the answer is
// false.
bool CVxAVDocActions::HasDocumentAction(const CVxAVDoc& doc)
{
    bool found = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::HasDocumentAction", [&] {
        if (!doc.GetPDDoc() || !VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc.GetPDDoc())) return;
        const CosObj catalog = CatalogOf(doc.GetPDDoc());
        if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(catalog, QzAtom("AA"))) return;
        const CosObj additional = VX_ENTRY(gCOSHFT, COS_DictGet)(catalog, QzAtom("AA"));
        const Atom javaScript = QzAtom("JavaScript");
        for (const char* key : {"WC", "WP", "DP", "WS", "DS"}) {
            if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(additional, QzAtom(key))) continue;
            const PDAction action = ActionOf(VX_ENTRY(gCOSHFT, COS_DictGet)(additional, QzAtom(key)));
            if (VX_ENTRY(gPDModelHFT, PDModel_ActionGetSubtype)(action) == javaScript) {
                found = true;
                return;
            }
        }
    });
    return found;
}
