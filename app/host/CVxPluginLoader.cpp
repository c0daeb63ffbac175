/*
 * Opens plug-in libraries from the program's plug-in folder, exchanges tables with them and calls
 * their procedures in phases: export, import, init and, at the end, unload. The constructor walks
 * the folder and runs the load phases at once. In a staged mode it takes one class of files first;
 * an idle callback then loads the rest, one step per tick, and runs the load phases again for
 * those alone. Further methods fill the host's table cells, keep the list of disabled names and
 * describe plug-ins that are not the host's own. Libraries stay open until FreePlugins closes
 * them.
 */
#include "CVxPluginLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "CoreBinding.h"
#include "PlugInTableCells.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzPreferenceText.h"
#include "Registry/QzRegistryPath.h"
#include "Utf8.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char kSource[] = "CVxPluginLoader";
constexpr const char kPluginFolder[] = "plug_ins";
constexpr const char kPluginExtension[] = ".zur";
// DecideActivity asks only for the short prefix, while IsHostPlugin wants the one with the colon
// and a listed name: "VELOXZENIT:Forms" passes both, "VELOXZENIT:Other" may run but counts as an
// extra plug-in.
constexpr std::wstring_view kActiveNamePrefix = L"VELOXZENIT";
constexpr std::wstring_view kHostNamePrefix = L"VELOXZENIT:";
constexpr wchar_t kDisabledSeparator = L';';

constexpr const wchar_t* kHostPluginNames[] = {
    L"Browser",     L"Favorites",  L"Pagesuit",    L"Actions",     L"Annotations",      L"Attachments",
    L"Bookmarks",   L"CreatePDF",  L"Customize",   L"DigitalSignature", L"Export",      L"Forms",
    L"Javascript",  L"Links",      L"Layers",      L"ObjectTool",  L"OCR",              L"Optimizer",
    L"PageEdit",    L"Print",      L"Scan2PDF",    L"SetSecurity", L"SignatureStamp",   L"Stamper",
    L"Watermarks",  L"WebDav",     L"Redaction",   L"Accessibility", L"QuickShare",     L"WorkSite",
    L"ComparePDF",  L"VeloxCloud"};

const VxNamedCell kPluginTables[] = {VX_PLUGIN_TABLE_NAMES(VX_NAMED_CELL)};

// Plug-in files by class, by base name.
constexpr const char* kClass2Files[] = {"VPCreatePDF", "VPExport"};
// Compared with the file name without its extension, case included. A name in neither list becomes
// kOtherClass, which matches no staged mode, so it waits for the idle pass.
constexpr const char* kClass1Files[] = {
    "VPActions", "VPAnnotations", "VPAttachments", "VPBookmarks",  "VPPageEdit",       "VPDigitalSignature",
    "VPEvernote", "VPForms",      "VPJavaScript",  "VPLayers",     "VPLinks",          "VPObjectTool",
    "VPPrint",   "VPSetSecurity", "VPStamper",     "VPSignatureStamp", "VPWatermarks", "VPWebDav",
    "VPRedaction", "VPOCR"};

// The tables that the first pass of modes 1 and 2 publishes, imported by the first InitPIHFT.
constexpr const char* kClass1Tables[] = {"Bookmarks", "PageEdit", "Annots",     "Print",  "DigSig",
                                         "SetSecurity", "AcroForm", "JavaScript", "WebDav", "Attach",
                                         "Links",     "Watermarks", "Objecttool", "WorkSite"};
constexpr const char* kClass2Tables[] = {"CreatePDF", "ExportPDF"};

constexpr ASInt32 kIdlePeriod = 10;
constexpr ASInt32 kOtherClass = 3;

template <size_t N>
bool Lists(const char* const (&names)[N], std::string_view name)
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* listed) { return name == listed; });
}

// The procedure each phase calls, by phase number.
constexpr ASInt32 (*PIProcedureBlock::*kPhaseProcedures[])() = {
    &PIProcedureBlock::exportHFTs, &PIProcedureBlock::importHFTs, &PIProcedureBlock::init,
    &PIProcedureBlock::unload};

// Handles a failure of the body here instead of letting it reach the caller. The callers in this
// class ignore the result, so what they set after the call is set on failure too.
template <class Body>
bool Guarded(const char* function, int line, Body&& body)
{
    return QzGuarded(kSource, function, line, std::forward<Body>(body));
}

std::wstring AtomText(Atom atom)
{
    const char* text = QZ_CALL(gCoreHFT, Core_AtomToString)(atom);
    return text ? vx::Utf8::ToWide(text, vx::Utf8Policy::Replace) : std::wstring();
}

std::wstring CabText(Cab cab, const char* key)
{
    const wchar_t* text = CabGetWideText(cab, key);
    return text ? text : L"";
}

void DestroyCab(Cab cab)
{
    // Runs while a failure unwinds, so it must not raise for a core without the entry.
    if (gASExtraHFT.table && gASExtraHFT.table[ASExtra_CabDestroy_Slot]) VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(cab);
}

// Skips empty names and needs no separator at the end: "A;;B;" gives A and B, and so does "A;B".
std::vector<std::wstring> SplitDisabledList(const std::wstring& text)
{
    std::vector<std::wstring> names;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(kDisabledSeparator, start);
        if (end == std::wstring::npos) end = text.size();
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Puts a separator after each name, so A and B become "A;B;". A name that contains the separator
// would come back from SplitDisabledList as two.
std::wstring JoinDisabledList(const std::vector<std::wstring>& names)
{
    std::wstring text;
    for (const std::wstring& name : names) text += name + kDisabledSeparator;
    return text;
}

bool IsHostPlugin(const std::wstring& name)
{
    return std::any_of(std::begin(kHostPluginNames), std::end(kHostPluginNames),
                       [&](const wchar_t* own) { return name == std::wstring(kHostNamePrefix) + own; });
}

}  // namespace

// A staged mode puts off the "plug-ins loaded" broadcast until FinishLoading, because the idle
// pass still has files to load; otherwise it goes out before the constructor returns.
CVxAutoPluginLoader::CVxAutoPluginLoader(PluginLoaderHost& host, const std::string& programFolder, ASInt32 mode)
    : m_host(host), m_programFolder(programFolder), m_mode(mode)
{
    LoadPlugins();
    RunPhases(kStepAllLoadPhases);
    if (IsStaged())
        StartIdlePass();
    else
        m_host.BroadcastPluginsLoaded();
}

// Closes the libraries without running the unload phase, so RunPhases(kStepUnload) has to come
// earlier if the plug-ins are to be told.
CVxAutoPluginLoader::~CVxAutoPluginLoader()
{
    // The idle list must not keep a loader that is gone.
    StopIdlePass();
    FreePlugins();
}

// Restarts the folder walk with the selection turned round. m_phaseStart marks where the new
// records will begin, and the cleared flags let the load phases run a second time, for those
// records only.
void CVxAutoPluginLoader::StartIdlePass()
{
    m_host.RegisterIdleProc(&LoadAndInitPluginsOnIdle, this, kIdlePeriod);
    m_idleRegistered = true;
    m_walkStarted = false;
    m_walkFinished = false;
    m_firstPass = false;
    m_phaseStart = m_plugins.size();
    std::fill(std::begin(m_phaseDone), std::end(m_phaseDone), false);
}

void CVxAutoPluginLoader::StopIdlePass()
{
    // FinishLoading and the destructor both come here; the flag makes the second call do nothing.
    if (!m_idleRegistered) return;
    m_idleRegistered = false;
    m_host.UnregisterIdleProc(&LoadAndInitPluginsOnIdle, this);
}

// Does one small step per tick so that the user interface stays responsive. With three files in
// the folder, ticks 1 to 3 look at one file each, tick 4 finds the walk finished, the next ticks
// run one load phase each, and the last one finishes once there is a main window.
void CVxAutoPluginLoader::LoadAndInitPluginsOnIdle(void* client)
{
    auto& loader = *static_cast<CVxAutoPluginLoader*>(client);
    Guarded("CVxAutoPluginLoader::LoadAndInitPluginsOnIdle", __LINE__, [&loader] {
        if (!loader.m_walkFinished)
            loader.LoadNextPlugin();
        else if (!loader.AllLoadPhasesDone())
            loader.RunPhases(kStepNextLoadPhase);
        // Waiting on this thread for a window that only this thread can make would never end,
        // so the pass ends on the first tick that finds one.
        else if (loader.m_host.MainWindow())
            loader.FinishLoading();
    });
}

void CVxAutoPluginLoader::FinishLoading()
{
    // Leaves the idle list first, so that a tick arriving while the command or the broadcast is
    // handled cannot finish the loading twice.
    StopIdlePass();
    if (m_phaseDone[kPhaseImportAndRegister])
        if (void* window = m_host.MainWindow()) m_host.SendCommand(window, kPluginsLoadedCommand);
    m_host.BroadcastPluginsLoaded();
}

bool CVxAutoPluginLoader::AllLoadPhasesDone() const
{
    return std::all_of(std::begin(m_phaseDone), std::end(m_phaseDone), [](bool done) { return done; });
}

// The result is on the same scale as m_mode, so IsSelectedByPass can compare the two:
// "VPExport.zur" gives kModeClass2First, "VPForms.zur" gives kModeClass1First.
ASInt32 CVxAutoPluginLoader::ClassifyPluginFile(const std::string& path)
{
    const std::string base = std::filesystem::path(path).stem().string();
    if (Lists(kClass2Files, base)) return kModeClass2First;
    if (Lists(kClass1Files, base)) return kModeClass1First;
    return kOtherClass;
}

bool CVxAutoPluginLoader::IsSelectedByPass(const std::string& path) const
{
    if (!IsStaged()) return true;
    // The first pass takes the files whose class equals the mode, the idle pass exactly the
    // others, so no file is loaded twice or left out.
    return (ClassifyPluginFile(path) == m_mode) == m_firstPass;
}

bool CVxAutoPluginLoader::FindNextPluginFile(std::string& path)
{
    if (m_walkFinished) return false;
    if (!m_walkStarted) {
        m_walk = PluginFiles();
        m_walkNext = 0;
        m_walkStarted = true;
    }
    // The end is noticed by the call after the last file, not by the one that returns it; an empty
    // folder finishes the walk on the first call.
    if (m_walkNext == m_walk.size()) {
        m_walkFinished = true;
        return false;
    }
    path = m_walk[m_walkNext++];
    return true;
}

void CVxAutoPluginLoader::LoadPlugins()
{
    while (!m_walkFinished) LoadNextPlugin();
}

// Uses up one file of the walk even when the current pass does not select it.
void CVxAutoPluginLoader::LoadNextPlugin()
{
    std::string path;
    if (FindNextPluginFile(path) && IsSelectedByPass(path)) LoadPlugin(path);
}

std::string CVxAutoPluginLoader::GetPluginPath(const std::string& fileName) const
{
    return m_programFolder + "/" + kPluginFolder + "/" + fileName;
}

// A missing or unreadable folder gives an empty list instead of an exception. Sorting by name
// makes the load order, and with it the order of calls within a phase, independent of the file
// system.
std::vector<std::string> CVxAutoPluginLoader::PluginFiles() const
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(GetPluginPath(""), error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == kPluginExtension && it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(GetPluginPath(name));
    return paths;
}

// Returns 1 only for an active plug-in. An inactive one gives 0 too but keeps its record and its
// open library, so that the plug-in list can still show it; a library that fails the handshake is
// closed again.
ASInt32 CVxAutoPluginLoader::LoadPlugin(const std::string& path)
{
    // RTLD_NOW makes a library with unresolved functions fail here rather than at a later call;
    // RTLD_LOCAL keeps the equally named exports of the plug-ins apart.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return 0;
    bool kept = false;
    Guarded("CVxAutoPluginLoader::LoadPlugin", __LINE__, [&] {
        std::unique_ptr<PluginRecord> record = Handshake(module);
        if (!record) return;
        DecideActivity(*record);
        ReadInformation(*record);
        m_plugins.push_back(std::move(record));
        kept = true;
    });
    // Freed only here, after a failure was handled: its exception may live in the library.
    if (!kept) {
        dlclose(module);
        return 0;
    }
    return m_plugins.back()->active ? 1 : 0;
}

// The record must be filled before the setup call, which receives it; only after setup agrees does
// the main export fill in the procedures that the phases call. A missing export or a refusal gives
// null, and LoadPlugin then closes the library.
std::unique_ptr<PluginRecord> CVxAutoPluginLoader::Handshake(void* module)
{
    auto setup = reinterpret_cast<PISetupSDKProc>(dlsym(module, kPISetupSDKExport));
    auto main = reinterpret_cast<VeloxPlugInMainProc>(dlsym(module, kPIMainExport));
    if (!setup || !main) return nullptr;
    auto record = std::make_unique<PluginRecord>();
    record->mainWindow = m_host.MainWindow();
    record->module = module;
    record->coreTables = gCoreHFT.table;
    record->coreVersion = gCoreHFT.version;
    record->ownerModule = module;
    if (!setup(kPIHandshakeVersion, record.get())) return nullptr;
    main(&record->procedures);
    return record;
}

void CVxAutoPluginLoader::DecideActivity(PluginRecord& record)
{
    const PIProcedureBlock& procedures = record.procedures;
    const bool willing = procedures.handshake && procedures.handshake() == 1;
    // Read even when the plug-in declined, since the list of extra plug-ins shows inactive records
    // as well.
    if (procedures.getName) record.name = AtomText(procedures.getName());
    record.active = willing && procedures.getName && record.name.starts_with(kActiveNamePrefix);
    if (record.active && PIDisabled(record.name.c_str())) record.active = false;
}

void CVxAutoPluginLoader::ReadInformation(PluginRecord& record)
{
    if (!record.procedures.fillInfoCab) return;
    // Owned by a smart pointer because the plug-in's procedure may raise; the cab is then still
    // destroyed.
    std::unique_ptr<std::remove_pointer_t<Cab>, decltype(&DestroyCab)> info(QZ_CALL(gASExtraHFT, ASExtra_CabNew)(),
                                                                            &DestroyCab);
    record.procedures.fillInfoCab(info.get());
    record.displayName = CabText(info.get(), "PluginName");
    record.description = CabText(info.get(), "PluginDescription");
    record.link = CabText(info.get(), "PluginLink");
    record.iconId = QZ_CALL(gASExtraHFT, ASExtra_CabGetInt)(info.get(), "PluginIconID", 0);
}

// True means that the phase ran, not that the plug-ins succeeded: each call is guarded, so one
// failure does not keep the others from their turn. A load phase runs once per pass and gives
// false when repeated; unload covers all records of both passes and is not marked as done.
bool CVxAutoPluginLoader::LoadPluginsProc(ASInt32 phase)
{
    if (phase < kPhaseExportTables || phase > kPhaseUnload) return false;
    const bool loadPhase = phase != kPhaseUnload;
    if (loadPhase && m_phaseDone[phase]) return false;
    const auto procedure = kPhaseProcedures[phase];
    // The idle pass runs only the records it loaded itself.
    for (size_t i = loadPhase ? m_phaseStart : 0; i < m_plugins.size(); ++i) {
        const PluginRecord* record = m_plugins[i].get();
        const auto call = record->procedures.*procedure;
        if (record->active && call) Guarded("CVxAutoPluginLoader::LoadPluginsProc", __LINE__, call);
    }
    if (loadPhase) m_phaseDone[phase] = true;
    return true;
}

// Each phase goes through all plug-ins before the next begins, so tables exported by one are there
// when another imports. The chains stop at a phase that returns false, as one already done does.
bool CVxAutoPluginLoader::RunPhases(ASInt32 step)
{
    switch (step) {
    case kStepAllLoadPhases:
        return LoadPluginsProc(kPhaseExportTables) && LoadPluginsProc(kPhaseImportAndRegister) &&
               LoadPluginsProc(kPhaseInit);
    case kStepExportAndImport:
        return LoadPluginsProc(kPhaseExportTables) && LoadPluginsProc(kPhaseImportAndRegister);
    case kStepInit:
        return LoadPluginsProc(kPhaseInit);
    case kStepNextLoadPhase: {
        if (!m_walkFinished) return false;
        // The position of the first flag still false is the phase number: with only the export
        // phase done, index 1, the import phase, runs next.
        const bool* next = std::find(std::begin(m_phaseDone), std::end(m_phaseDone), false);
        return next != std::end(m_phaseDone) && LoadPluginsProc(static_cast<ASInt32>(next - m_phaseDone));
    }
    case kStepUnload:
        return LoadPluginsProc(kPhaseUnload);
    default:
        return false;
    }
}

// Unstaged, the first call imports the whole set and later ones do nothing. Staged, the first call
// takes the tables of the early class and later calls take the rest, once the idle pass has had
// them exported.
void CVxAutoPluginLoader::InitPIHFT()
{
    const bool firstCall = !m_tablesImported;
    if (!firstCall && !IsStaged()) return;
    Guarded("CVxAutoPluginLoader::InitPIHFT", __LINE__, [&] {
        for (const VxNamedCell& t : kPluginTables)
            if (ImportsNow(t.name, firstCall)) t.cell->table = LookUpTableByName(t.name, &t.cell->version);
    });
    m_tablesImported = true;
}

bool CVxAutoPluginLoader::ImportsNow(const char* table, bool firstCall) const
{
    if (!IsStaged()) return true;
    // The later calls import "VeloxCloud" too: nothing else would.
    const bool early = m_mode == kModeClass1First ? Lists(kClass1Tables, table) : Lists(kClass2Tables, table);
    // With kModeClass1First, "Print" is early and comes in on the first call, while "CreatePDF" is
    // not and waits for a later one.
    return early == firstCall;
}

void CVxAutoPluginLoader::FreePlugins()
{
    // These are plain pointers to the records freed below, so they go first.
    m_extraPlugins.clear();
    for (const std::unique_ptr<PluginRecord>& record : m_plugins) dlclose(record->ownerModule);
    m_plugins.clear();
}

// Compares whole names, case included. A null name or a failure while reading the list counts as
// not disabled.
ASInt32 CVxAutoPluginLoader::PIDisabled(const wchar_t* name)
{
    bool disabled = false;
    Guarded("CVxAutoPluginLoader::PIDisabled", __LINE__, [&] {
        const std::vector<std::wstring> names = SplitDisabledList(m_host.DisabledPlugins());
        disabled = name && std::find(names.begin(), names.end(), name) != names.end();
    });
    return disabled ? 1 : 0;
}

// Changes only the stored list, and writes it only when something changes. Whether a plug-in is
// active was decided when it was loaded, so the new setting counts from the next load.
void CVxAutoPluginLoader::SetPIEnabled(const wchar_t* name, ASInt32 enable)
{
    if (!name || !*name) return;
    std::vector<std::wstring> names = SplitDisabledList(m_host.DisabledPlugins());
    const auto listed = std::remove(names.begin(), names.end(), name);
    const bool present = listed != names.end();
    if (present && enable) {
        names.erase(listed, names.end());
        m_host.StoreDisabledPlugins(JoinDisabledList(names));
    } else if (!present && !enable) {
        names.push_back(name);
        m_host.StoreDisabledPlugins(JoinDisabledList(names));
    }
}

// The pointers outlast growth of m_plugins because each record is allocated on its own. Records
// loaded later are appended, so a rebuilt list keeps the earlier indexes.
void CVxAutoPluginLoader::BuildExtraPluginList()
{
    m_extraPlugins.clear();
    for (const std::unique_ptr<PluginRecord>& record : m_plugins)
        if (!IsHostPlugin(record->name)) m_extraPlugins.push_back(record.get());
}

ASInt32 CVxAutoPluginLoader::GetExtraPluginInfo(ASInt32 index, std::wstring& name, std::wstring& displayName,
                                                std::wstring& description, std::wstring& link, bool& enabled,
                                                void*& module, ASInt32& iconId)
{
    // The unsigned comparison refuses negative indexes too: -1 becomes 4294967295. The output
    // arguments are then left untouched.
    if (static_cast<ASUns32>(index) >= m_extraPlugins.size()) return 0;
    const PluginRecord& record = *m_extraPlugins[index];
    name = record.name;
    displayName = record.displayName;
    description = record.description;
    link = record.link;
    // Taken from the stored list rather than from the record's active flag, so a change by
    // SetPIEnabled shows at once.
    enabled = !PIDisabled(record.name.c_str());
    module = record.module;
    iconId = record.iconId;
    return 1;
}

// Rebuilds the extra list that GetExtraPluginInfo indexes, so it should be called before that one.
// Only the text "1" in the machine-wide setting turns the manager off; a missing key or value
// leaves it available.
bool CVxAutoPluginLoader::IsPluginManagerAvailable()
{
    BuildExtraPluginList();
    if (m_extraPlugins.empty()) return false;
    std::wstring settings;
    GetRegistryPath(kQzRegSettings, settings);
    if (!settings.empty() && settings.back() == L'\\') settings.pop_back();
    CQzRegKey key;
    std::wstring disabled;
    return !(key.Open(HKEY_LOCAL_MACHINE, settings.c_str(), kQzKeyRead) && key.GetString(L"PIMngrDisabled", disabled) &&
             disabled == L"1");
}

// Images lie in a folder beside the library, named like it without the extension: image 12 of
// "plug_ins/VPForms.zur" is "plug_ins/VPForms/12.png". The module must be a handle from dlopen; an
// id below 1 or a missing file gives an empty path.
std::string CVxAutoPluginLoader::GetPluginImagePath(void* module, ASInt32 imageId)
{
    link_map* library = nullptr;
    if (!module || imageId <= 0 || dlinfo(module, RTLD_DI_LINKMAP, &library) != 0 || !library || !library->l_name)
        return {};
    const std::filesystem::path file(library->l_name);
    const std::filesystem::path image = file.parent_path() / file.stem() / (std::to_string(imageId) + ".png");
    std::error_code error;
    return std::filesystem::is_regular_file(image, error) ? image.string() : std::string();
}
