// One save of a document (its OnSaveDocument): the kind of save, flattening, the optimiser, the
// will-save and did-save actions, and the message that tells the user why a save failed. A failed
// save leaves the document in memory and every file on disk as they were.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CVxAVDoc;

class CVxAVDocSaver {
public:
    // Save flags beside the core's: always set, and an update appended to a copy of the file.
    static constexpr ASInt32 kSaveAlways = 0x20;
    static constexpr ASInt32 kSaveAppendToCopy = 0x40;

    // saveAs: a Save As is carried out (a whole new file); flatten: Save As Flattened.
    CVxAVDocSaver(CVxAVDoc& doc, bool saveAs, bool flatten) : m_doc(doc), m_saveAs(saveAs), m_flatten(flatten) {}

    bool Save(const std::wstring& path);

    // The message of a write that failed with the core error code.
    static std::wstring WriteFailureMessage(ASErrorCode code, const std::wstring& path);

private:
    // The document as it was before flattening, in a private copy it can be read back from.
    class Snapshot;

    void ClearFocusAndSelection();
    // The "DigSig" plug-in says the document is signed: only updates may be appended.
    bool IsSigned() const;
    void Write(ASInt32 flags, ASFileSys fileSys, ASPathName target, const std::wstring& path, bool isSigned);
    // A copy of the document's file with the update appended, written into the target.
    void AppendToCopy(ASInt32 flags, ASFileSys fileSys, ASPathName target);
    // The same, put in place of a file on this computer at once.
    void AppendToLocalCopy(ASInt32 flags, const std::wstring& path);
    void Alert(const std::wstring& message) const;

    CVxAVDoc& m_doc;
    bool m_saveAs;
    bool m_flatten;
    ProgressMonitorProcs* m_monitor = nullptr;
    void* m_monitorData = nullptr;
};
