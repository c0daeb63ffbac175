// A program folder of a test's own: test plug-ins copied into its plug_ins folder, the log their
// calls go to, and a registry of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class PluginTestFolder {
public:
    PluginTestFolder();
    ~PluginTestFolder();
    PluginTestFolder(const PluginTestFolder&) = delete;
    PluginTestFolder& operator=(const PluginTestFolder&) = delete;

    std::string Path() const { return m_path.string(); }
    // Copies the test plug-ins of these names (without ".zur"); makes plug_ins even for none.
    void Install(const std::vector<std::string>& names) const;
    // The plug-ins' calls so far, one "<tag> <event>" a line.
    std::vector<std::string> Calls() const;
    // Whether the installed plug-in's library is loaded in this process.
    bool IsLoaded(const std::string& name) const;

private:
    std::filesystem::path m_path;
};
