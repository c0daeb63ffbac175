// An image source bound to one file path, converting between that file and PDF image XObjects.
#pragma once

#include <cstdint>

#include "Pdf/QzColorSpace.h"
#include "VxTypes.h"

class CQzBinaryFile;
class CQzFilePath;
class CQzTIFFProgress;

class CQzAcroImage {
public:
    // The path stays the caller's; the file object on it is this image's.
    explicit CQzAcroImage(CQzFilePath* path);
    CQzAcroImage(const CQzAcroImage&) = delete;
    CQzAcroImage& operator=(const CQzAcroImage&) = delete;
    virtual ~CQzAcroImage();

    virtual bool GetResolution(double* x, double* y) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual int16_t GetBitsPerComponent() = 0;
    virtual QzColorSpaceKind GetColorSpaceKind() = 0;
    // A new image XObject in the document from the file; compression 1 Flate, 2 DCT, 3 LZW,
    // 4 RunLength, 5 none.
    virtual CosObj* CreateXObject(CosObj* out, PDDoc doc, int compression) = 0;
    // The image XObject's samples written to the file; resolution 0 writes none.
    virtual bool SaveXObject(CosObj image, CQzTIFFProgress* progress, double resolution) = 0;
    // Maps the unit square of image space onto the rectangle (left, top, right, bottom).
    virtual void GetImageMatrix(const double rect[4], ASDoubleMatrix* out);

    void SetDoc(CQzFilePath* path) { m_path = path; }

protected:
    CQzBinaryFile* m_file;
    CQzFilePath* m_path;
    QzColorSpaceKind m_colorKind = kQzUnknownColorSpace;
};
