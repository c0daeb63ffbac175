// A file system of the test program: named byte strings in memory, registered with the core like
// a plug-in's. Its procedures count what stays open and can be told to fail.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "VxHFT.h"
#include "tables/ASFileSysRecord.h"

class MemoryFileSys {
public:
    static constexpr const char* kName = "TestMemoryFileSys";

    // The core's root table, for the atoms and raises of the procedures.
    explicit MemoryFileSys(HFTCell core);
    ~MemoryFileSys();

    ASFileSys Handle() { return &m_record; }
    static MemoryFileSys& Instance() { return *s_instance; }

    std::map<std::string, std::string> files;
    // A read raises this code through the core when set.
    ASErrorCode raiseOnRead = 0;
    // A read reports this code through its error word when set.
    ASErrorCode failOnRead = 0;
    // A flush returns what this gives when set.
    std::function<ASErrorCode()> onFlush;
    int openFiles = 0;
    int opens = 0;
    int livePathNames = 0;
    int flushes = 0;

private:
    struct File;

    static ASPathName CreatePathName(Atom type, const void* pathSpec, const void* mustBeZero);
    static ASPathName CopyPathName(ASPathName pathName);
    static void DisposePathName(ASPathName pathName);
    static Atom GetName();
    static ASErrorCode DisplayASText(ASPathName pathName, ASText text);
    static ASErrorCode Open(ASPathName pathName, ASUns16 mode, MDFile* file);
    static ASErrorCode Close(MDFile file);
    static ASErrorCode Flush(MDFile file);
    static ASErrorCode SetPos(MDFile file, ASUns32 position);
    static ASErrorCode GetPos(MDFile file, ASUns32* position);
    static ASErrorCode SetEof(MDFile file, ASUns32 length);
    static ASErrorCode GetEof(MDFile file, ASUns32* length);
    static ASSize Read(void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error);
    static ASSize Write(const void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error);
    static std::string& NameOf(ASPathName pathName) { return *reinterpret_cast<std::string*>(pathName); }

    static MemoryFileSys* s_instance;
    HFTCell m_core;
    HFTCell m_asExtra;
    ASFileSysRec m_record;
};
