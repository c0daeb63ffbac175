// The core library, loaded globally from the program's own folder.
#pragma once

#include <string>

class CoreLibrary {
public:
    static constexpr const char* kFileName = "libvpdf.so";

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
