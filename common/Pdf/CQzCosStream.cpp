/*
 * Couples a Cos stream object with an open byte stream over its data, and makes copies of such
 * objects. Both the stream constructor and CreateNewStream store the object through SetCosObj,
 * which also rebuilds the wrapper of its dictionary. A copy takes the dictionary first, then opens
 * the stored bytes and feeds them to CreateNewStream on a second wrapper.
 */
#include "CQzCosStream.h"

#include "CommonStringIds.h"
#include "Utilities/CQzError.h"
#include "tables/COSTable.h"

namespace {
constexpr const char* kSource = "Pdf\\CQzCosStream";
}  // namespace

CQzCosStream::CQzCosStream(CosDoc doc, CosObj stream) : CQzCosObj(doc) { SetCosObj(stream); }

CQzCosStream::CQzCosStream(CosDoc doc, ASStream source, int start, int encodeFlag, CosObj dict, CosObj parms,
                           int length)
{
    CreateNewStream(doc, source, start, encodeFlag, dict, parms, length);
}

void CQzCosStream::SetCosObj(CosObj obj)
{
    CQzCosObj::SetCosObj(obj);
    m_dict = std::make_unique<CQzCosDict>(GetDoc(), QZ_CALL(gCOSHFT, COS_StreamGetDict)(obj));
}

void CQzCosStream::OpenStream(int mode) { SetStream(QZ_CALL(gCOSHFT, COS_StreamOpen)(GetCosObj(), mode)); }

bool CQzCosStream::CreateNewStream(CosDoc doc, ASStream source, int start, int encodeFlag, CosObj dict, CosObj parms,
                                   int length)
{
    // SetCosObj builds the dictionary wrapper from GetDoc(), so the document must be set before
    // it.
    SetDoc(doc);
    CosObj stream;
    ASErrorCode code = 0;
    try {
        stream = QZ_CALL(gCOSHFT, COS_NewStream)(doc, true, source, start, encodeFlag, dict, parms, length);
    } catch (...) {
        code = vx::LogHandledException(kSource, "CQzCosStream::CreateNewStream", __LINE__);
        // Zeroed, so that the report still goes out, with an empty text, when the lookup of the
        // error string fails too.
        char message[512] = {};
        QZ_LOG_AND_GO_ON(kSource, "CQzCosStream::CreateNewStream",
                   [&] { QZ_CALL(gASHFT, AS_GetErrorString)(code, message, sizeof message); });
        QzReportError(&QzErrorLog(), CommonStringIds::kStreamCreationFailed, message);
        return false;
    }
    SetCosObj(stream);
    return true;
}

CosObj CQzCosStream::GetCopyCosObj(bool shareIndirect)
{
    QzCosCopyMap copies;
    return CopyInto(shareIndirect, copies);
}

// The stored bytes are handed over as they are, with the copied (still encoding) dictionary.
CosObj CQzCosStream::CopyInto(bool shareIndirect, QzCosCopyMap& copies)
{
    CQzCosDict dict(GetDoc(), m_dict->CopyInto(false, shareIndirect, copies));
    // The new stream is created with length -1, so the source's byte count is not carried over.
    dict.RemoveKey(QzAtom("Length"), true);
    QZ_GUARDED_STEP(kSource, "CQzCosStream::GetCopyCosObj", kQzStepStreamNotOpened,
                    [&] { OpenStream(kCosStreamStored); });
    CQzCosStream copy;
    copy.CreateNewStream(GetDoc(), GetStream(), 0, 0, dict.GetCosObj(), QZ_CALL(gCOSHFT, COS_NewNull)(), -1);
    Close();
    // Only a copy that succeeded is recorded, so a later reference to this stream is never mapped
    // to a null object.
    if (!copy.IsNull()) copies[GetCosObj().id] = copy.GetCosObj();
    return copy.GetCosObj();
}
