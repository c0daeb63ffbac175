// A program folder of a test's own, in a scratch folder: test plug-ins copied into its plug_ins
// folder, and the log their calls go to.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchHome.h"

class PluginTestFolder {
public:
    PluginTestFolder();
    ~PluginTestFolder();
    PluginTestFolder(const PluginTestFolder&) = delete;
    PluginTestFolder& operator=(const PluginTestFolder&) = delete;

    std::string Path() const { return m_scratch.Path().string(); }
    // Copies the test plug-ins of these names (without ".zur"); makes plug_ins even for none.
    void Install(const std::vector<std::string>& names) const;
    // Copies one test plug-in under another file name (without ".zur").
    void InstallAs(const std::string& name, const std::string& fileName) const;
    // The plug-ins' calls so far, one "<tag> <event>" a line.
    std::vector<std::string> Calls() const;
    // Whether the installed plug-in's library is loaded in this process.
    bool IsLoaded(const std::string& name) const;

private:
    std::filesystem::path PluginFolder() const { return m_scratch.Path() / "plug_ins"; }
    std::filesystem::path CallLog() const { return m_scratch.Path() / "calls.log"; }

    ScratchHome m_scratch;
};
