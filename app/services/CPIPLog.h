// The usage log: what the user does (actions with a name and a value) and which documents the
// program handles (opened, closing, front, with their file's facts), reported as 140-byte
// records to the usage-log helper, which writes them to "PIPLog.txt". One static object; it
// never waits for the helper, and a helper that is missing or gone is no error.
#pragma once

#include <string>

#include "PIPLogRecord.h"
#include "tables/ViewerRecords.h"

class CPIPLog {
public:
    // StoreAction's answer when a record went to the helper.
    static constexpr ASInt32 kSent = 1;
    // ... and when the helper could not take it at once (it is dropped).
    static constexpr ASInt32 kDropped = 0;

    // Finds the helper (find) or starts it from the program's folder; needs no core.
    static void Connect(bool find);
    // Registers the handlers that report documents and shutdown, and records the main window.
    static void Start(HWND mainWindow);
    // Unregisters them and clears the process and window fields; sends nothing.
    static void Stop();
    static void LogAction(const char* name, ASInt32 value);
    // kSent, kDropped, the type when no helper is known, or the skip count left when the
    // report was skipped.
    static ASInt32 StoreAction(ASInt32 type, AVDoc doc);
    static void SkipActions(ASInt16 count);
    static void SetActionValue(ASInt32 value);

    // "PIPLog.txt" in the user's program folder; empty when there is none.
    static std::wstring GetPathToPIPLogTxt();
    // The record as it stands, for the helper's tests.
    static const PIPLogRecord& Record();

    // Facts of a core document's file; each failure is logged and gives 0 or false.
    static ASUns32 GetPDDocCheckSum(PDDoc doc);
    static ASInt32 GetPDDocOrigin(PDDoc doc);
    static ASInt32 GetDocNumPages(PDDoc doc);
    static bool HasDocAcroform(PDDoc doc);
    static bool HasDocXFAForms(PDDoc doc);
    // "Standard", "PubSec", "FileOpen", "None" or "Unknown"; "None" on failure.
    static const char* GetDocSecurity(PDDoc doc);
    static void GetDocSecurityData(PDDoc doc, const char* handler, PIPLogRecord::Security& out);

private:
    static ASInt32 Send();
    static bool SkipReport();
    static void FillDocFacts(PDDoc doc);
    static void OnDocDidOpen(AVDoc doc, void* clientData);
    static void OnDocClosing(AVDoc doc, void* clientData);
    static void OnFrontDocDidChange(AVDoc doc, void* clientData);
    // A saved document's check sum is read again when next needed.
    static void OnDocDidSave(PDDoc doc, ASErrorCode error, void* clientData);
    static void OnShuttingDown(void* clientData);
    static void RegisterHandlers(bool registering);
};
