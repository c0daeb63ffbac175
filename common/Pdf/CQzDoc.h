// A viewer document and its core document, for code that closes a document or needs the path
// of its file.
#pragma once

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CQzDoc {
public:
    // The core document comes from the viewer document.
    explicit CQzDoc(AVDoc avDoc);
    // A core document without a window.
    explicit CQzDoc(PDDoc pdDoc) : m_pdDoc(pdDoc) {}
    CQzDoc(const CQzDoc&) = delete;
    CQzDoc& operator=(const CQzDoc&) = delete;
    ~CQzDoc();

    // With owned set, the destructor closes the document.
    void SetOwned(bool owned) { m_owned = owned; }
    AVDoc GetAVDoc() const { return m_avDoc; }
    PDDoc GetPDDoc() const { return m_pdDoc; }

    // Closes without saving: unsaved changes are discarded without a question. False after a
    // core error (written to the exception log).
    bool CloseDoc();
    // The path of the document's file into out (260 characters) when that file exists; out is
    // left as it is otherwise.
    void GetFilePath(wchar_t* out) const;

private:
    AVDoc m_avDoc = nullptr;
    PDDoc m_pdDoc = nullptr;
    bool m_owned = false;
};
