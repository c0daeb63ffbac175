/*
 * Builds function tables in memory and points the global table cells at them, so that code calling
 * through those cells runs without the real core. Constructing a HostFakeCore fills the slots and
 * sets gCurrent, through which the table functions, having no context argument, reach its atoms,
 * log and counters; destruction empties the cells again. Path name and text handles are cast
 * pointers to heap objects, while Cos handles are indexes into gObjects. A test creates the object
 * first, may add slots or Cos objects, and calls PublishHostEntries when it needs the host's own
 * entries.
 */
#include "HostFakeCore.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CoreBinding.h"
#include "HostEntryInstall.h"
#include "HostTables.h"
#include "Utf8.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

// Set by the constructor and cleared by the destructor, so only one HostFakeCore may be alive at a
// time: a second would take over the first one's calls.
HostFakeCore* gCurrent = nullptr;

struct FakeText {
    std::wstring text;
    std::string bytes;  // the text as 8-bit, for TextGetString
};

// The raise functions write it before throwing, because control does not come back from the throw.
// It keeps its value after the exception is caught, until a new HostFakeCore sets it to 0.
ASErrorCode gCurrentError = 0;

void RaiseError(ASErrorCode code, const char*, int, const char*)
{
    gCurrentError = code;
    CVxException::Throw(code);
}

void RaiseErrorWithMessage(const char*, ASErrorCode code, intptr_t, const char*, int)
{
    gCurrentError = code;
    CVxException::Throw(code);
}

void RaiseErrorWithMessageInFunction(ASErrorCode code, const char*, const char*, intptr_t)
{
    gCurrentError = code;
    CVxException::Throw(code);
}

ASErrorCode GetCurrentErrorCode()
{
    return gCurrentError;
}

Atom AtomFromString(const char* text)
{
    return gCurrent->AtomOf(text);
}

const char* AtomToString(Atom atom)
{
    // Atoms are positions counted from 1: atom 1 is atomNames[0], while 0 and numbers past the end
    // give null. The pointer must not be held while new atoms are added, since the vector may move
    // its strings.
    return atom >= 1 && atom <= gCurrent->atomNames.size() ? gCurrent->atomNames[atom - 1].c_str() : nullptr;
}

void WriteExceptionLog(const char* text)
{
    gCurrent->log.emplace_back(text);
}

void* MemAlloc(ASSize size)
{
    ++gCurrent->liveBlocks;
    return std::malloc(size);
}

void MemFree(void* block)
{
    if (block) --gCurrent->liveBlocks;
    std::free(block);
}

ASFileSys GetDefaultFileSys()
{
    return reinterpret_cast<ASFileSys>(gCurrent);
}

// Reads the text as null-terminated wide characters whatever type the atom names. The string lives
// until ReleasePathName, and livePathNames counts those still open.
ASPathName CreatePathName(ASFileSys, Atom, const void* pathText, void*)
{
    ++gCurrent->livePathNames;
    return reinterpret_cast<ASPathName>(new std::wstring(static_cast<const wchar_t*>(pathText)));
}

void ReleasePathName(ASFileSys, ASPathName pathName)
{
    --gCurrent->livePathNames;
    delete reinterpret_cast<std::wstring*>(pathName);
}

ASFileSys FileSysFromName(Atom)
{
    return nullptr;
}

// The error_code overloads keep a failed probe from throwing. A missing item still returns 0 with
// type kASFileSysFile, so callers must look at isThere first.
ASErrorCode GetItemProps(ASFileSys, ASPathName pathName, ASFileSysItemPropsRec* props)
{
    std::error_code error;
    const std::filesystem::path path(*reinterpret_cast<std::wstring*>(pathName));
    props->isThere = std::filesystem::exists(path, error);
    props->type = std::filesystem::is_directory(path, error) ? kASFileSysFolder : kASFileSysFile;
    return 0;
}

ASErrorCode CreateFolder(ASFileSys, ASPathName pathName, ASBool)
{
    std::error_code error;
    std::filesystem::create_directories(*reinterpret_cast<std::wstring*>(pathName), error);
    return error ? kVxErrAccessDenied : 0;
}

ASText TextFromString(const char* text, ASInt32)
{
    return reinterpret_cast<ASText>(new FakeText{vx::Utf8::ToWide(text, vx::Utf8Policy::Replace)});
}

ASText TextFromUnicode(const wchar_t* text, ASInt32)
{
    return reinterpret_cast<ASText>(new FakeText{text});
}

ASText TextNew()
{
    return reinterpret_cast<ASText>(new FakeText);
}

ASBool TextIsEmpty(ASText text)
{
    return reinterpret_cast<FakeText*>(text)->text.empty();
}

ASInt32 DisplayASTextFromPath(ASFileSys, ASPathName pathName, ASText text)
{
    reinterpret_cast<FakeText*>(text)->text = *reinterpret_cast<std::wstring*>(pathName);
    return 0;
}

void TextSetUnicode(ASText text, const wchar_t* value)
{
    reinterpret_cast<FakeText*>(text)->text = value;
}

// Keeps the UTF-8 form inside the text object so that the returned pointer outlives the call; the
// next TextGetString on the same text, or TextDestroy, ends its life.
const char* TextGetString(ASText text, ASInt32)
{
    auto* fake = reinterpret_cast<FakeText*>(text);
    fake->bytes = vx::Utf8::FromWide(fake->text, vx::Utf8Policy::Replace);
    return fake->bytes.c_str();
}

const wchar_t* TextGetUnicode(ASText text)
{
    return reinterpret_cast<FakeText*>(text)->text.c_str();
}

void TextDestroy(ASText text)
{
    delete reinterpret_cast<FakeText*>(text);
}

void RecordCoreNotification(bool registered, ASInt32 selector, void* clientData)
{
    gCurrent->coreNotifications.push_back({selector, clientData, registered});
}

void RegisterNotification(ASInt32 selector, void*, AVNotificationProc, void* clientData)
{
    RecordCoreNotification(true, selector, clientData);
}

void UnregisterNotification(ASInt32 selector, void*, AVNotificationProc, void* clientData)
{
    RecordCoreNotification(false, selector, clientData);
}

// PDF single-byte text, read as Latin-1, which the tests' texts are.
ASInt32 TextToWideString(const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size)
{
    // A null buffer only asks for the length. The full length is returned even when the buffer is
    // smaller: length 5 with size 3 writes three characters, adds no terminator and returns 5.
    for (ASInt32 i = 0; buffer && i < length && i < size; ++i) buffer[i] = text[i];
    return length;
}

ASInt32 TextFromHostString(ASInt32, const char* text, ASInt32 length, unsigned char* buffer, ASInt32 size)
{
    for (ASInt32 i = 0; buffer && i < length && i < size; ++i) buffer[i] = static_cast<unsigned char>(text[i]);
    return length;
}

// Object 0 is the null object; a CosObj is its object's index.
struct FakeCosObject {
    // 1 integer, 2 real, 3 boolean, 4 name, 6 dictionary, 7 array, as the accessors below check
    // them. The builders fill this struct by position, so the field order matters.
    ASInt32 type = 0;
    double number = 0;
    Atom name = 0;
    std::vector<CosObj> items;
    std::map<Atom, CosObj> entries;
};

std::vector<FakeCosObject> gObjects;

// Strict about types: asking an integer object for a real raises kVxErrBadParameter, and an
// unknown index makes at() throw std::out_of_range. The reference is good only until NewObject
// next grows gObjects.
const FakeCosObject& Object(CosObj obj, ASInt32 type)
{
    const FakeCosObject& object = gObjects.at(obj.id);
    if (object.type != type) CVxException::Throw(kVxErrBadParameter);
    return object;
}

CosObj DocGetRoot(CosDoc doc)
{
    // Undoes DocWithRoot: the document pointer is no address but the root's index, so root 3
    // travels as pointer value 3.
    return CosObj{reinterpret_cast<uint64_t>(doc)};
}

ASInt32 ObjGetType(CosObj obj)
{
    return gObjects.at(obj.id).type;
}

ASInt32 IntegerValue(CosObj obj)
{
    return static_cast<ASInt32>(Object(obj, 1).number);
}

double RealValue(CosObj obj)
{
    return Object(obj, 2).number;
}

ASBool BooleanValue(CosObj obj)
{
    return Object(obj, 3).number != 0;
}

Atom NameValue(CosObj obj)
{
    return Object(obj, 4).name;
}

CosObj DictGet(CosObj dict, Atom key)
{
    const auto& entries = Object(dict, 6).entries;
    const auto found = entries.find(key);
    // An absent key gives the null object, as does a key stored with null; DictKnown tells the two
    // apart.
    return found == entries.end() ? CosObj{} : found->second;
}

ASBool DictKnown(CosObj dict, Atom key)
{
    return Object(dict, 6).entries.count(key) != 0;
}

CosObj ArrayGet(CosObj array, ASInt32 index)
{
    const auto& items = Object(array, 7).items;
    return index >= 0 && static_cast<size_t>(index) < items.size() ? items[index] : CosObj{};
}

CosObj NewObject(FakeCosObject object)
{
    gObjects.push_back(std::move(object));
    return CosObj{gObjects.size() - 1};
}

template <typename Proc>
HFTEntry Entry(Proc proc)
{
    // The cast drops the signature, so the compiler cannot notice a function whose parameters
    // differ from what the slot's callers pass.
    return reinterpret_cast<HFTEntry>(proc);
}

}  // namespace

HostFakeCore::HostFakeCore()
{
    gCurrent = this;
    gCurrentError = 0;
    m_core[Core_RaiseError_Slot] = Entry(&RaiseError);
    m_core[Core_RaiseErrorWithMessage_Slot] = Entry(&RaiseErrorWithMessage);
    m_core[Core_RaiseErrorWithMessageInFunction_Slot] = Entry(&RaiseErrorWithMessageInFunction);
    m_core[Core_AtomFromString_Slot] = Entry(&AtomFromString);
    m_core[Core_AtomToString_Slot] = Entry(&AtomToString);
    m_core[Core_GetCurrentErrorCode_Slot] = Entry(&GetCurrentErrorCode);
    m_core[Core_WriteExceptionLog_Slot] = Entry(&WriteExceptionLog);
    m_as[AS_MemAlloc_Slot] = Entry(&MemAlloc);
    m_as[AS_MemFree_Slot] = Entry(&MemFree);
    m_as[AS_GetDefaultFileSys_Slot] = Entry(&GetDefaultFileSys);
    m_as[AS_FileSysCreatePathName_Slot] = Entry(&CreatePathName);
    m_as[AS_FileSysReleasePathName_Slot] = Entry(&ReleasePathName);
    m_as[AS_FileSysGetItemProps_Slot] = Entry(&GetItemProps);
    m_as[AS_FileSysCreateFolder_Slot] = Entry(&CreateFolder);
    m_as[AS_FileSysDisplayASTextFromPath_Slot] = Entry(&DisplayASTextFromPath);
    m_as[AS_FileSysFromName_Slot] = Entry(&FileSysFromName);
    asExtra[ASExtra_TextFromString_Slot] = Entry(&TextFromString);
    asExtra[ASExtra_TextGetUnicode_Slot] = Entry(&TextGetUnicode);
    asExtra[ASExtra_TextSetUnicode_Slot] = Entry(&TextSetUnicode);
    asExtra[ASExtra_TextGetString_Slot] = Entry(&TextGetString);
    asExtra[ASExtra_TextDestroy_Slot] = Entry(&TextDestroy);
    asExtra[ASExtra_TextFromUnicode_Slot] = Entry(&TextFromUnicode);
    asExtra[ASExtra_TextNew_Slot] = Entry(&TextNew);
    asExtra[ASExtra_TextIsEmpty_Slot] = Entry(&TextIsEmpty);
    m_avExtra[AVExtra_RegisterNotification_Slot] = Entry(&RegisterNotification);
    m_avExtra[AVExtra_UnregisterNotification_Slot] = Entry(&UnregisterNotification);
    m_pdModel[PDModel_TextToWideString_Slot] = Entry(&TextToWideString);
    m_pdModel[PDModel_TextFromHostString_Slot] = Entry(&TextFromHostString);
    // Drops the objects of an earlier fake, so CosObj values must not be carried from one
    // HostFakeCore to the next. Index 0 is taken here, and the first object a test makes gets 1.
    gObjects.assign(1, FakeCosObject{});
    m_cos[COS_DocGetRoot_Slot] = Entry(&DocGetRoot);
    m_cos[COS_ObjGetType_Slot] = Entry(&ObjGetType);
    m_cos[COS_IntegerValue_Slot] = Entry(&IntegerValue);
    m_cos[COS_RealValue_Slot] = Entry(&RealValue);
    m_cos[COS_BooleanValue_Slot] = Entry(&BooleanValue);
    m_cos[COS_NameValue_Slot] = Entry(&NameValue);
    m_cos[COS_DictGet_Slot] = Entry(&DictGet);
    m_cos[COS_DictKnown_Slot] = Entry(&DictKnown);
    m_cos[COS_ArrayGet_Slot] = Entry(&ArrayGet);
    // The cells point into this object's own arrays, so later changes to asExtra take effect at
    // once, and the object must outlive all calls through them.
    gCOSHFT.table = m_cos;
    gCoreHFT.table = m_core;
    gPDModelHFT.table = m_pdModel;
    gASHFT.table = m_as;
    gASExtraHFT.table = asExtra;
    gAVExtraHFT.table = m_avExtra;
    gCoreBinding.registerNotification = &RegisterNotification;
    gCoreBinding.unregisterNotification = &UnregisterNotification;
    vx::ExceptionLogSink() = &WriteExceptionLog;
}

HostFakeCore::~HostFakeCore()
{
    vx::ExceptionLogSink() = nullptr;
    // Runs before the member arrays are destroyed, so no cell is left pointing into them; the
    // ZevaDori cell is cleared even if it was never filled.
    gCoreHFT = gASHFT = gASExtraHFT = gAVExtraHFT = gPDModelHFT = gZevaDoriHFT = gCOSHFT = HFTCell{};
    gCoreBinding.registerNotification = nullptr;
    gCoreBinding.unregisterNotification = nullptr;
    gCurrent = nullptr;
}

HostFakeCore& HostFakeCore::Current()
{
    return *gCurrent;
}

// Looks the name up before adding it, so equal names share an atom: in an empty list "A" and "B"
// get 1 and 2, and "A" then gives 1 again.
Atom HostFakeCore::AtomOf(const std::string& name)
{
    for (size_t i = 0; i < atomNames.size(); ++i)
        if (atomNames[i] == name) return i + 1;
    atomNames.push_back(name);
    return atomNames.size();
}

CosObj HostFakeCore::Number(double value, bool integer)
{
    return NewObject({integer ? 1 : 2, value});
}

CosObj HostFakeCore::Boolean(bool value)
{
    return NewObject({3, value ? 1.0 : 0.0});
}

CosObj HostFakeCore::Name(const std::string& name)
{
    return NewObject({4, 0, AtomOf(name)});
}

CosObj HostFakeCore::Array(std::initializer_list<CosObj> items)
{
    return NewObject({7, 0, 0, items});
}

CosObj HostFakeCore::Dict(std::initializer_list<std::pair<const char*, CosObj>> entries)
{
    FakeCosObject dict{6};
    // Keys go through the same atoms that AtomFromString hands out, so DictGet finds them; of
    // duplicate keys the last value wins.
    for (const auto& [key, value] : entries) dict.entries[AtomOf(key)] = value;
    return NewObject(std::move(dict));
}

CosDoc HostFakeCore::DocWithRoot(CosObj root)
{
    return reinterpret_cast<CosDoc>(root.id);
}

void HostFakeCore::PublishHostEntries()
{
    InstallHostEntries();
    m_zevaDori.assign(ZevaDoriEntries().SlotCount(), nullptr);
    ZevaDoriEntries().FillTable(m_zevaDori.data());
    // The assign above may move the vector's storage, so the cell is set only afterwards, and
    // again on each call.
    gZevaDoriHFT.table = m_zevaDori.data();
}

const wchar_t* FakePathText(ASPathName pathName)
{
    return reinterpret_cast<std::wstring*>(pathName)->c_str();
}
