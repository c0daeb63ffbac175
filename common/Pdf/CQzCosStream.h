// A Cos stream: its attributes dictionary, its data, and its copy.
#pragma once

#include <memory>

#include "Cos/CQzCosDict.h"
#include "Pdf/CQzASStream.h"

class CQzCosStream : public CQzCosObj, public CQzASStream {
public:
    CQzCosStream() = default;
    CQzCosStream(CosDoc doc, CosObj stream);
    CQzCosStream(CosDoc doc, ASStream source, int start, int encodeFlag, CosObj dict, CosObj parms, int length);

    void SetCosObj(CosObj obj) override;
    CQzCosDict* GetDict() const { return m_dict.get(); }
    // Mode kCosStreamStored reads the bytes as stored, kCosStreamDecoded decoded.
    void OpenStream(int mode);
    // A new indirect stream in doc; on failure reports message 18017 and keeps the old object.
    bool CreateNewStream(CosDoc doc, ASStream source, int start, int encodeFlag, CosObj dict, CosObj parms,
                         int length);

    CosObj GetCopyCosObj(bool shareIndirect);
    CosObj CopyInto(bool shareIndirect, QzCosCopyMap& copies);

private:
    std::unique_ptr<CQzCosDict> m_dict;
};
