// An in-process stand-in for the core's tables that the host registries and entries call:
// raising, atoms, the exception log, memory, path names, texts and core notifications.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "RaisedCode.h"
#include "VxHFT.h"
#include "VxTypes.h"

struct FakeCoreNotification {
    ASInt32 selector;
    void* clientData;
    bool registered;
};

class HostFakeCore {
public:
    HostFakeCore();
    ~HostFakeCore();
    HostFakeCore(const HostFakeCore&) = delete;
    HostFakeCore& operator=(const HostFakeCore&) = delete;

    static HostFakeCore& Current();

    Atom AtomOf(const std::string& name);
    // Fills a "ZevaDori" table from the host's entries and puts it into the table cell, as
    // publishing does.
    void PublishHostEntries();
    // Cos objects of one document: numbers, booleans, names, arrays and dictionaries.
    CosObj Number(double value, bool integer = false);
    CosObj Boolean(bool value);
    CosObj Name(const std::string& name);
    CosObj Array(std::initializer_list<CosObj> items);
    CosObj Dict(std::initializer_list<std::pair<const char*, CosObj>> entries);
    // The document whose catalog is `root`.
    CosDoc DocWithRoot(CosObj root);

    // The guard blocks written to the exception log.
    std::vector<std::string> log;
    std::vector<FakeCoreNotification> coreNotifications;
    std::vector<std::string> atomNames;
    int liveBlocks = 0;
    int livePathNames = 0;

    // The "ASExtra" table; a test may put further entries in.
    HFTEntry asExtra[80] = {};

private:
    HFTEntry m_core[16] = {};
    HFTEntry m_as[80] = {};
    HFTEntry m_avExtra[8] = {};
    HFTEntry m_pdModel[40] = {};
    HFTEntry m_cos[48] = {};
    std::vector<HFTEntry> m_zevaDori;
};

// The wide path a fake path name holds.
const wchar_t* FakePathText(ASPathName pathName);
