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

    // Loads every "*.zur" of programFolder/plug_ins in name order, runs the export-tables,
    // import-and-register and init phases over the active ones, then broadcasts that the plug-ins
    // are loaded. The host must outlive the loader.
    CVxAutoPluginLoader(PluginLoaderHost& host, const std::string& programFolder);
    CVxAutoPluginLoader(const CVxAutoPluginLoader&) = delete;
    CVxAutoPluginLoader& operator=(const CVxAutoPluginLoader&) = delete;
    ~CVxAutoPluginLoader() { FreePlugins(); }

    // 1 when the plug-in became active; 0 when it is inactive or was not kept.
    ASInt32 LoadPlugin(const std::string& path);
    // False for an unknown phase or a load phase that already ran.
    bool LoadPluginsProc(ASInt32 phase);
    bool RunPhases(ASInt32 step);
    // Imports the tables that plug-ins published into their cells, once.
    void InitPIHFT();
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

    // The path of a file of the plug_ins folder.
    std::string GetPluginPath(const std::string& fileName) const;

private:
    std::vector<std::string> PluginFiles() const;
    // The record of a library that answered the handshake; null when it did not.
    std::unique_ptr<PluginRecord> Handshake(void* module);
    void DecideActivity(PluginRecord& record);
    static void ReadInformation(PluginRecord& record);

    PluginLoaderHost& m_host;
    std::string m_programFolder;
    bool m_phaseDone[kPhaseUnload] = {};
    bool m_tablesImported = false;
    std::vector<std::unique_ptr<PluginRecord>> m_plugins;
    std::vector<PluginRecord*> m_extraPlugins;
};
