// Loads the plug-in libraries of the plug_ins folder beside the program, runs the active ones
// through their phases, imports the tables they publish, and answers the plug-in manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PluginLoaderHost.h"
#include "VxPlugin.h"

class CVxAutoPluginLoader {
public:
    // 0 loads every plug-in at once; 1 and 2 load the files of that class at once and the
    // others later, one per idle tick.
    enum Mode : ASInt32 {
        kModeAll = 0,
        kModeClass1First = 1,
        kModeClass2First = 2,
    };
    enum Phase : ASInt32 {
        kPhaseExportTables = 0,
        kPhaseImportAndRegister = 1,
        kPhaseInit = 2,
        kPhaseUnload = 3,
    };
    enum Step : ASInt32 {
        kStepAllLoadPhases = 0,
        kStepExportAndImport = 1,
        kStepInit = 2,
        kStepNextLoadPhase = 3,
        kStepUnload = 4,
    };

    // The command the main frame is sent when the idle pass has loaded the remaining plug-ins.
    static constexpr ASInt32 kPluginsLoadedCommand = 118;

    // Loads the "*.zur" files of programFolder/plug_ins that the mode selects, in name order,
    // runs the export-tables, import-and-register and init phases over the active ones; in mode
    // 0 then broadcasts that the plug-ins are loaded, in modes 1 and 2 starts the idle pass.
    // The host must outlive the loader.
    CVxAutoPluginLoader(PluginLoaderHost& host, const std::string& programFolder, ASInt32 mode = kModeAll);
    CVxAutoPluginLoader(const CVxAutoPluginLoader&) = delete;
    CVxAutoPluginLoader& operator=(const CVxAutoPluginLoader&) = delete;
    ~CVxAutoPluginLoader();

    // 1 when the plug-in became active; 0 when it is inactive or was not kept.
    ASInt32 LoadPlugin(const std::string& path);
    // False for an unknown phase or a load phase that already ran.
    bool LoadPluginsProc(ASInt32 phase);
    bool RunPhases(ASInt32 step);
    // Imports the tables that plug-ins published into their cells: in mode 0 all of them once;
    // in modes 1 and 2 first those of the first pass, then on every later call the others.
    void InitPIHFT();
    // The idle procedure of modes 1 and 2: one file, or one phase, or the end, per tick.
    static void LoadAndInitPluginsOnIdle(void* loader);
    // Ends the idle pass: the main frame window is sent the plug-ins-loaded command, then the
    // broadcast follows.
    void FinishLoading();
    // Frees every plug-in library; called after the core has terminated.
    void FreePlugins();

    // Active and inactive plug-ins, in load order.
    const std::vector<std::unique_ptr<PluginRecord>>& Plugins() const { return m_plugins; }

    ASInt32 PIDisabled(const wchar_t* name);
    void SetPIEnabled(const wchar_t* name, ASInt32 enable);

    // Plug-ins that are not among the host's own.
    void BuildExtraPluginList();
    ASInt32 GetNumExtraPlugins() const { return static_cast<ASInt32>(m_extraPlugins.size()); }
    ASInt32 GetExtraPluginInfo(ASInt32 index, std::wstring& name, std::wstring& displayName,
                               std::wstring& description, std::wstring& link, bool& enabled, void*& module,
                               ASInt32& iconId);
    bool IsPluginManagerAvailable();
    // A plug-in's pictures are PNG files in a folder beside its library, named after the library
    // without ".zur": picture 1040 of plug_ins/VPEvernote.zur is plug_ins/VPEvernote/1040.png.
    // The path of the plug-in's picture of this id; empty for id 0, no module, or no such file.
    static std::string GetPluginImagePath(void* module, ASInt32 imageId);

    // The path of a file of the plug_ins folder.
    std::string GetPluginPath(const std::string& fileName) const;
    // 2 for the creation and export plug-ins, 1 for the other host plug-ins, 3 for any other
    // file, by its base name.
    static ASInt32 ClassifyPluginFile(const std::string& path);

private:
    std::vector<std::string> PluginFiles() const;
    // False once the walk is finished.
    bool FindNextPluginFile(std::string& path);
    bool IsSelectedByPass(const std::string& path) const;
    void LoadPlugins();
    void LoadNextPlugin();
    void StartIdlePass();
    void StopIdlePass();
    bool IsStaged() const { return m_mode == kModeClass1First || m_mode == kModeClass2First; }
    bool AllLoadPhasesDone() const;
    bool ImportsNow(const char* table, bool firstCall) const;
    // The record of a library that answered the handshake; null when it did not.
    std::unique_ptr<PluginRecord> Handshake(void* module);
    void DecideActivity(PluginRecord& record);
    static void ReadInformation(PluginRecord& record);

    PluginLoaderHost& m_host;
    std::string m_programFolder;
    ASInt32 m_mode;
    bool m_firstPass = true;
    bool m_idleRegistered = false;
    std::vector<std::string> m_walk;
    size_t m_walkNext = 0;
    bool m_walkStarted = false;
    bool m_walkFinished = false;
    size_t m_phaseStart = 0;
    bool m_phaseDone[kPhaseUnload] = {};
    bool m_tablesImported = false;
    std::vector<std::unique_ptr<PluginRecord>> m_plugins;
    std::vector<PluginRecord*> m_extraPlugins;
};
