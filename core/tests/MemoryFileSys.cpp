/*
 * Serves the core's file procedures from a map of names to byte strings. The constructor fills a
 * record with static procedures, and as these get no object, they reach the shared state through
 * the one instance pointer. A path name is a heap string that must be disposed, and an open file
 * is a small heap object that must be closed, with a counter for each kind. Data flows from Open's
 * map entry through the File's pointer to Read and Write, which move the position they share with
 * SetPos.
 */
#include "MemoryFileSys.h"

#include <algorithm>
#include <cstring>

#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"

// An open file, handed out as an MDFile. It points into the map's string without owning it, so the
// map entry must outlive it; adding other files is fine, since std::map does not move its
// elements.
struct MemoryFileSys::File {
    std::string* bytes;
    size_t position;
};

MemoryFileSys* MemoryFileSys::s_instance = nullptr;

MemoryFileSys::MemoryFileSys(HFTCell core) : m_core(core)
{
    m_asExtra.table = VX_ENTRY(core, Core_GetHFT)(VX_ENTRY(core, Core_AtomFromString)("ASExtra"), nullptr);
    // From here on the static procedures work on this object. A second instance would take their
    // calls over, and its end would leave them without any.
    s_instance = this;
    m_record.open = &Open;
    m_record.close = &Close;
    m_record.flush = &Flush;
    m_record.setPos = &SetPos;
    m_record.getPos = &GetPos;
    m_record.setEof = &SetEof;
    m_record.getEof = &GetEof;
    m_record.read = &Read;
    m_record.write = &Write;
    m_record.copyPathName = &CopyPathName;
    m_record.disposePathName = &DisposePathName;
    m_record.getFileSysName = &GetName;
    m_record.createPathName = &CreatePathName;
    m_record.displayASTextFromPath = &DisplayASText;
}

MemoryFileSys::~MemoryFileSys() { s_instance = nullptr; }

ASPathName MemoryFileSys::CreatePathName(Atom, const void* pathSpec, const void*)
{
    ++Instance().livePathNames;
    return reinterpret_cast<ASPathName>(new std::string(static_cast<const char*>(pathSpec)));
}

// Goes through CreatePathName so that the copy counts as live and needs its own disposal; the type
// argument is ignored there, hence the 0.
ASPathName MemoryFileSys::CopyPathName(ASPathName pathName) { return CreatePathName(0, NameOf(pathName).c_str(), nullptr); }

void MemoryFileSys::DisposePathName(ASPathName pathName)
{
    --Instance().livePathNames;
    delete &NameOf(pathName);
}

Atom MemoryFileSys::GetName() { return VX_ENTRY(Instance().m_core, Core_AtomFromString)(kName); }

ASErrorCode MemoryFileSys::DisplayASText(ASPathName pathName, ASText text)
{
    // The prefix sets the shown text apart from the bare name that keys the map.
    std::string name = "memory:" + NameOf(pathName);
    std::wstring wide(name.begin(), name.end());
    VX_ENTRY(Instance().m_asExtra, ASExtra_TextSetUnicode)(text, wide.c_str());
    return 0;
}

ASErrorCode MemoryFileSys::Open(ASPathName pathName, ASUns16 mode, MDFile* file)
{
    MemoryFileSys& fileSys = Instance();
    auto found = fileSys.files.find(NameOf(pathName));
    // A missing file without the create flag fails here, before the map's operator[] below could
    // add an empty entry, and leaves *file and the counters alone.
    if (found == fileSys.files.end() && !(mode & kASFileCreate)) return 0x400D0002;
    std::string& bytes = fileSys.files[NameOf(pathName)];
    // Creating over an existing name empties it, also for a File that is still open on the same
    // string.
    if (mode & kASFileCreate) bytes.clear();
    ++fileSys.openFiles;
    ++fileSys.opens;
    *file = reinterpret_cast<MDFile>(new File{&bytes, 0});
    return 0;
}

ASErrorCode MemoryFileSys::Close(MDFile file)
{
    --Instance().openFiles;
    // The bytes stay in the map, so a later Open or the test itself finds them.
    delete reinterpret_cast<File*>(file);
    return 0;
}

ASErrorCode MemoryFileSys::Flush(MDFile)
{
    MemoryFileSys& fileSys = Instance();
    ++fileSys.flushes;
    return fileSys.onFlush ? fileSys.onFlush() : 0;
}

ASErrorCode MemoryFileSys::SetPos(MDFile file, ASUns32 position)
{
    reinterpret_cast<File*>(file)->position = position;
    return 0;
}

ASErrorCode MemoryFileSys::GetPos(MDFile file, ASUns32* position)
{
    *position = static_cast<ASUns32>(reinterpret_cast<File*>(file)->position);
    return 0;
}

ASErrorCode MemoryFileSys::SetEof(MDFile file, ASUns32 length)
{
    reinterpret_cast<File*>(file)->bytes->resize(length);
    return 0;
}

ASErrorCode MemoryFileSys::GetEof(MDFile file, ASUns32* length)
{
    *length = static_cast<ASUns32>(reinterpret_cast<File*>(file)->bytes->size());
    return 0;
}

ASSize MemoryFileSys::Read(void* buffer, ASSize size, ASSize count, MDFile mdFile, ASErrorCode* error)
{
    MemoryFileSys& fileSys = Instance();
    if (fileSys.raiseOnRead) VX_ENTRY(fileSys.m_core, Core_RaiseError)(fileSys.raiseOnRead, __FILE__, __LINE__, __func__);
    if (fileSys.failOnRead) {
        *error = fileSys.failOnRead;
        return 0;
    }
    File& file = *reinterpret_cast<File*>(mdFile);
    // A position at or past the end gives 0, where the plain subtraction would wrap around. With
    // 10 bytes, position 8 and a request for 5, 2 bytes are read and no error is set.
    size_t available = file.position < file.bytes->size() ? file.bytes->size() - file.position : 0;
    size_t n = std::min(size * count, available);
    std::memcpy(buffer, file.bytes->data() + file.position, n);
    file.position += n;
    return n;
}

ASSize MemoryFileSys::Write(const void* buffer, ASSize size, ASSize count, MDFile mdFile, ASErrorCode*)
{
    File& file = *reinterpret_cast<File*>(mdFile);
    size_t n = size * count;
    // Writing past the end grows the file and fills a gap with zeros: 4 bytes, position 10 and 3
    // written give 13 bytes, with 4 to 9 zero.
    if (file.bytes->size() < file.position + n) file.bytes->resize(file.position + n);
    std::memcpy(file.bytes->data() + file.position, buffer, n);
    file.position += n;
    return n;
}
