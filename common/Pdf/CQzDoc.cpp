/*
 * Holds a viewer document together with its core document, closes them and finds the file path.
 * CloseDoc goes through the viewer when there is a viewer document and through the core otherwise.
 */
#include "CQzDoc.h"

#include <cwchar>

#include "Files/CQzFilePath.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

namespace {
constexpr const char* kSource = "Pdf\\CQzDoc";
}  // namespace

CQzDoc::CQzDoc(AVDoc avDoc) : m_avDoc(avDoc)
{
    // After a core error m_pdDoc stays null, and CloseDoc and GetFilePath then do nothing.
    QZ_LOG_AND_GO_ON(kSource, "CQzDoc::CQzDoc",
               [&] { m_pdDoc = QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetPDDoc_Internal)(avDoc); });
}

CQzDoc::~CQzDoc()
{
    if (m_owned) CloseDoc();
}

bool CQzDoc::CloseDoc()
{
    if (!m_pdDoc) return true;
    return QZ_GUARDED(kSource, "CQzDoc::CloseDoc", [&] {
        if (m_avDoc)
            QZ_CALL(gZevaDoriHFT, qzhost::AVDocClose_Internal)(m_avDoc, true);
        else
            QZ_CALL(gPDModelHFT, PDModel_DocClose)(m_pdDoc);
        // Cleared only once the close went through, so the destructor of an owned document does
        // not close it again after an explicit CloseDoc.
        m_avDoc = nullptr;
        m_pdDoc = nullptr;
    });
}

void CQzDoc::GetFilePath(wchar_t* out) const
{
    if (!out || !m_pdDoc) return;
    CQzFilePath path;
    // Asked here rather than through the path's own assignment, so a failure is logged as this call's.
    QZ_LOG_AND_GO_ON(kSource, "CQzDoc::GetFilePath", [&] {
        ASFile file = QZ_CALL(gPDModelHFT, PDModel_DocGetFile)(m_pdDoc);
        if (!file) return;
        ASPathName pathName = QZ_CALL(gASHFT, AS_FileAcquirePathName)(file);
        if (!pathName) return;
        path = pathName;
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(QZ_CALL(gASHFT, AS_FileGetFileSys)(file), pathName);
    });
    if (path.IsEmpty() || !path.Exists()) return;
    // Copies at most 259 characters; wcsncpy writes no terminator when the source fills them,
    // hence the next line.
    std::wcsncpy(out, path.GetPath(), kQzMaxPath - 1);
    out[kQzMaxPath - 1] = 0;
}
