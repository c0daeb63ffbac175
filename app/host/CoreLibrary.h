// The core library, loaded globally from the program's own folder.
#pragma once

#include <dlfcn.h>

#include <string>

class CoreLibrary {
public:
    static constexpr const char* kFileName = "libvpdf.so";
    // Global: plug-ins bind to the core's symbols.
    static constexpr int kOpenFlags = RTLD_NOW | RTLD_GLOBAL;

    // The library's file in the folder.
    static std::string PathIn(const std::string& folder) { return folder + "/" + kFileName; }

    CoreLibrary() = default;
    CoreLibrary(const CoreLibrary&) = delete;
    CoreLibrary& operator=(const CoreLibrary&) = delete;
    ~CoreLibrary() { Unload(); }

    // The folder of the running program's file.
    static std::string ProgramFolder();

    bool Load(const std::string& folder);
    void Unload();
    void* Handle() const { return m_handle; }
    // Why the last Load failed.
    const std::string& Error() const { return m_error; }

private:
    void* m_handle = nullptr;
    std::string m_error;
};
