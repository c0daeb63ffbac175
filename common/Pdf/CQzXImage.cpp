/*
 * Measures images placed on a page and saves them as files. SavePDEImageAsFile settles the target
 * format and the turn, and SaveImage then either writes the stored bytes unchanged or decodes them
 * into a picture, turns it and encodes it. Image data that is not JPEG 2000 is decoded by way of a
 * temporary TIFF, and so are masks. Core errors are mostly logged and turned into a false result.
 */
#include "CQzXImage.h"
#include "NativePath.h"

#include <cmath>
#include <cwctype>
#include <string>

#include "AtomicFile.h"
#include "CommonStringIds.h"
#include "Files/CQzFilePath.h"
#include "Pdf/CQzAcroTIFFImage.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"
#include "Utilities/QzUnit.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"

namespace {
constexpr const char* kSource = "Pdf\\CQzXImage";
constexpr mode_t kFileMode = 0644;
constexpr uint32_t kWhite = 0xFFFFFF;

QzImageFormat FormatOfFileType(QzFileType type)
{
    switch (type) {
    case kQzFileTIFF: return kQzImageTIFF;
    case kQzFileBMP: return kQzImageBMP;
    case kQzFileJPEG: return kQzImageJPEG;
    case kQzFileGIF: return kQzImageGIF;
    case kQzFilePNG: return kQzImagePNG;
    case kQzFileJPEG2000: return kQzImageJPEG2000;
    default: return kQzImageUnknown;
    }
}

int TypeOf(CosObj obj) { return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj); }

// A missing key gives an object with id 0, which callers test by its id or its type.
CosObj EntryOf(CosObj stream, const char* key)
{
    const CosObj dict = QZ_CALL(gCOSHFT, COS_StreamGetDict)(stream);
    return QZ_CALL(gCOSHFT, COS_DictKnown)(dict, QzAtom(key)) ? QZ_CALL(gCOSHFT, COS_DictGet)(dict, QzAtom(key))
                                                               : CosObj{};
}

// The "Filter" entry when it is one name; an array of filters counts as none.
Atom SingleFilter(CosObj xobject)
{
    const CosObj filter = EntryOf(xobject, "Filter");
    return TypeOf(filter) == kQzCosName ? QZ_CALL(gCOSHFT, COS_NameValue)(filter) : kNoAtom;
}

// A failing name lookup is logged rather than thrown, so the colour space is still released and
// the result is kNoAtom.
Atom ColorSpaceName(CosObj xobject)
{
    const CosObj entry = EntryOf(xobject, "ColorSpace");
    if (entry.id == 0) return kNoAtom;
    const PDEColorSpace space = QZ_CALL(gPDFEditWriteHFT, PDFEditWrite_ColorSpaceCreateFromCosObj)(entry);
    Atom name = kNoAtom;
    QZ_LOG_AND_GO_ON(kSource, "CQzXImage::SavePDEImageAsFile",
               [&] { name = QZ_CALL(gPDFEditReadHFT, PDFEditRead_ColorSpaceGetName)(space); });
    QZ_CALL(gPDFEditReadHFT, PDFEditRead_Release)(space);
    return name;
}

// Reads the data before any filter is undone. For a lone DCTDecode or JPXDecode filter these bytes
// are the encoded JPEG or JPEG 2000 image itself.
std::string StoredBytes(CosObj stream)
{
    CQzASStream data;
    data.SetStream(QZ_CALL(gCOSHFT, COS_StreamOpen)(stream, kCosStreamStored));
    return data.ReadAll();
}

ASDoublePoint Transformed(const ASDoubleMatrix& matrix, double x, double y)
{
    const ASDoublePoint in{x, y};
    ASDoublePoint out;
    QZ_CALL(gASHFT, AS_MatrixTransformPoint)(&matrix, &in, &out);
    return out;
}

// Removes the temporary file when the conversion is done with it.
struct RemovedAtExit {
    CQzFilePath& path;
    ~RemovedAtExit()
    {
        if (path.Exists()) path.Delete(false, true);
    }
};
}  // namespace

// Either pointer may be null. Neither is written when the attributes cannot be read.
bool CQzXImage::GetSize(PDEImage image, int* width, int* height)
{
    return QZ_GUARDED(kSource, "CQzXImage::GetSize", [&] {
        PDEImageAttrs attrs;
        QZ_CALL(gPDFEditReadHFT, PDFEditRead_ImageGetAttrs)(image, &attrs, sizeof attrs);
        if (width) *width = attrs.width;
        if (height) *height = attrs.height;
    });
}

// An image fills the unit square of its own space, so its size is the length of the two unit
// vectors after the matrix. Subtracting the transformed origin removes the translation, and hypot
// makes the result independent of rotation. A matrix scaling by 144 and 72 gives 144 by 72 points,
// which is 2 by 1 inches.
bool CQzXImage::GetSizeOnPapper(PDEElement element, double* width, double* height, int unit)
{
    return QZ_GUARDED(kSource, "CQzXImage::GetSizeOnPapper", [&] {
        ASDoubleMatrix matrix;
        QZ_CALL(gPDFEditReadHFT, PDFEditRead_ElementGetMatrix)(element, &matrix);
        const ASDoublePoint origin = Transformed(matrix, 0, 0);
        const ASDoublePoint right = Transformed(matrix, 1, 0);
        const ASDoublePoint up = Transformed(matrix, 0, 1);
        const double across = std::hypot(right.h - origin.h, right.v - origin.v);
        const double along = std::hypot(up.h - origin.h, up.v - origin.v);
        if (width) *width = ConvertUnit(kQzUnitPoint, across, unit);
        if (height) *height = ConvertUnit(kQzUnitPoint, along, unit);
    });
}

bool CQzXImage::GetDPI(PDEElement element, double* dpiX, double* dpiY)
{
    int pixelsWide = 0, pixelsHigh = 0;
    double inchesWide = 0, inchesHigh = 0;
    // A size of zero is refused because it would divide by zero; the outputs then keep their
    // values. 600 pixels over 2 inches give 300.
    if (!GetSize(element, &pixelsWide, &pixelsHigh) ||
        !GetSizeOnPapper(element, &inchesWide, &inchesHigh, kQzUnitInch) || inchesWide <= 0 || inchesHigh <= 0)
        return false;
    if (dpiX) *dpiX = pixelsWide / inchesWide;
    if (dpiY) *dpiY = pixelsHigh / inchesHigh;
    return true;
}

// The points (10,0), (10,10) and (0,10) of image space, compared exactly where they land.
QzImageTurn CQzXImage::GetPlacementTurn(const ASDoubleMatrix& matrix, double extraRotation)
{
    const ASDoublePoint a = Transformed(matrix, 10, 0);
    const ASDoublePoint b = Transformed(matrix, 10, 10);
    const ASDoublePoint c = Transformed(matrix, 0, 10);
    QzImageTurn turn;
    double angle = 0;
    // The image's horizontal edge is still horizontal. Scales (w, h) need no turn, (-w, h) a
    // mirror, (w, -h) a flip, and (-w, -h) 180 degrees.
    if (c.v == b.v) {
        if (c.v >= a.v)
            turn.mirror = b.h < c.h;
        else if (b.h >= c.h)
            turn.flip = true;
        else
            angle = 180;
    } else if (b.v == a.v) {
        // The image's horizontal edge now runs vertically: a quarter turn. The matrix [0 1 -1 0]
        // puts a at (0,10), b at (-10,10) and c at (-10,0), so the last branch gives -90 without a
        // mirror. A placement at some other slant matches neither case, and only extraRotation
        // counts.
        if (b.v < c.v) {
            turn.mirror = a.h >= b.h;
            angle = turn.mirror ? -90 : 90;
        } else {
            turn.mirror = b.h >= a.h;
            angle = turn.mirror ? 90 : -90;
        }
    }
    // Brings the sum within one full turn and keeps its sign: 180 + 270 = 450 becomes 90, while
    // -90 stays -90. Fractions are cut off. An infinite or NaN rotation gives 0, because
    // converting it to int would be undefined.
    const double total = std::fmod(angle + extraRotation, 360.0);
    turn.angle = std::isfinite(total) ? static_cast<int>(total) : 0;
    return turn;
}

bool CQzXImage::SavePDEImageAsFile(PDEImage image, const CQzFilePath& destination, int, bool applyPlacement,
                                   double extraRotation)
{
    // The result is not checked: without a usable size the resolution stays 0 and the save goes
    // on.
    double dpiX = 0, dpiY = 0;
    GetDPI(image, &dpiX, &dpiY);
    CosObj xobject;
    QZ_LOG_AND_GO_ON(kSource, "CQzXImage::SavePDEImageAsFile",
               [&] { xobject = QZ_CALL(gPDFEditReadHFT, PDFEditRead_ImageGetCosObj)(image); });
    if (xobject.id == 0) {
        QzReportError(&QzErrorLog(), CommonStringIds::kInvalidImageType);
        return false;
    }
    QzFileType type = kQzFileOther;
    // The file type of the destination decides the format, and an unknown one is refused before
    // any image data is read.
    const QzImageFormat format = destination.GetFileType(type) ? FormatOfFileType(type) : kQzImageUnknown;
    if (format == kQzImageUnknown) {
        QzReportError(&QzErrorLog(), CommonStringIds::kNoImageToSave);
        return false;
    }
    bool saved = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzXImage::SavePDEImageAsFile", [&] {
        QzImageTurn turn;
        // Without applyPlacement the turn stays empty and extraRotation is ignored as well.
        if (applyPlacement) {
            ASDoubleMatrix matrix;
            QZ_CALL(gPDFEditReadHFT, PDFEditRead_ElementGetMatrix)(image, &matrix);
            turn = GetPlacementTurn(matrix, extraRotation);
        }
        saved = SaveImage(image, destination, format, turn, dpiX);
    });
    return saved;
}

bool CQzXImage::SaveImage(PDEImage image, const CQzFilePath& destination, QzImageFormat format,
                          const QzImageTurn& turn, double resolution)
{
    const CosObj xobject = QZ_CALL(gPDFEditReadHFT, PDFEditRead_ImageGetCosObj)(image);
    const Atom filter = SingleFilter(xobject);
    const bool jpx = filter == QzAtom("JPXDecode");
    // Stored bytes are used only when they already match the target format. A JPEG must also be in
    // DeviceRGB; one in another colour space goes through Convert. An array of filters gives
    // kNoAtom and so never matches.
    const bool asStored = (jpx && format == kQzImageJPEG2000) ||
                          (filter == QzAtom("DCTDecode") && format == kQzImageJPEG &&
                           ColorSpaceName(xobject) == QzAtom("DeviceRGB"));
    CQzImage picture;
    if (asStored) {
        const std::string bytes = StoredBytes(xobject);
        // Nothing has to be turned, so the bytes go out without being decoded and encoded again,
        // which avoids a further loss of quality.
        if (turn.IsNone()) return vx::AtomicFile::Replace(vx::NativePath::ToBytes(destination.GetPath()), bytes, kFileMode);
        if (!picture.Decode(bytes.data(), bytes.size(), format)) {
            QzReportError(&QzErrorLog(), CommonStringIds::kImageSaveFailed);
            return false;
        }
    } else if (!Convert(xobject, jpx, resolution, picture)) {
        return false;
    }
    // The order matters, since GetPlacementTurn gives the angle for an image that is already
    // mirrored. The matrix [0 -1 -1 0] yields mirror and -90; rotating first and mirroring
    // afterwards would put the picture upside down.
    if (turn.flip) picture.Flip();
    if (turn.mirror) picture.Mirror();
    if (turn.angle != 0) picture.Rotate(turn.angle);
    picture.SetTransColor(kWhite);
    picture.AlphaStrip();
    return picture.Save(destination, format);
}

bool CQzXImage::Convert(CosObj xobject, bool jpx, double resolution, CQzImage& out)
{
    bool decoded = false;
    // JPEG 2000 data is decoded straight from memory; everything else takes the route through a
    // file.
    if (jpx) {
        const std::string bytes = StoredBytes(xobject);
        decoded = out.Decode(bytes.data(), bytes.size(), kQzImageJPEG2000);
    } else {
        decoded = LoadThroughTiff(xobject, resolution, out);
    }
    if (!decoded) {
        QzReportError(&QzErrorLog(), CommonStringIds::kImageSaveFailed);
        return false;
    }
    // The mask cannot fail the conversion: when it is absent or unreadable, the picture stays as
    // decoded.
    ApplyMask(xobject, resolution, out);
    return true;
}

// A soft mask's levels are the alpha; a stencil mask's set samples are what it masks out.
void CQzXImage::ApplyMask(CosObj xobject, double resolution, CQzImage& image)
{
    bool soft = true;
    // "Mask" is consulted only when "SMask" is no stream. A "Mask" that is an array of colour
    // ranges is no stream either and is left out.
    CosObj mask = EntryOf(xobject, "SMask");
    if (TypeOf(mask) != kQzCosStream) {
        soft = false;
        mask = EntryOf(xobject, "Mask");
    }
    CQzImage alpha;
    if (TypeOf(mask) != kQzCosStream || !LoadThroughTiff(mask, resolution, alpha)) return;
    if (!alpha.IsGrayScale()) alpha.GrayScale();
    // Inverted only after the alpha was accepted, and only for a stencil mask, whose set samples
    // must become transparent.
    if (image.AlphaSet(alpha) && !soft) image.AlphaInvert();
}

bool CQzXImage::LoadThroughTiff(CosObj xobject, double resolution, CQzImage& out)
{
    CQzFilePath temporary;
    if (!temporary.MakeTempPath(1)) return false;
    // Declared before tiff, so it is destroyed after it: the file is deleted once the writer is
    // gone and the load in the return statement has finished.
    RemovedAtExit removed{temporary};
    CQzAcroTIFFImage tiff(&temporary);
    return tiff.SaveXObject(xobject, nullptr, resolution) && out.Load(temporary, kQzImageTIFF);
}

QzImageFormat GetCxTypeIdFromQzFileSpec(const CQzFilePath& path)
{
    wchar_t extension[kQzMaxPath] = {};
    std::wstring name = path.GetExtension(extension) ? extension : L"";
    // Drops leading dots, so ".TIF" becomes "TIF" here and "tif" below. A name of dots alone
    // becomes empty and raises the error, as does a path without an extension.
    name.erase(0, name.find_first_not_of(L'.') == std::wstring::npos ? name.size() : name.find_first_not_of(L'.'));
    if (name.empty()) QzRaiseError(0, "GetCxTypeIdFromQzFileSpec", __LINE__);
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return CQzImage::GetTypeIdFromName(name);
}

std::unique_ptr<CQzImage> CreateCxImageFromFile(const CQzFilePath& path)
{
    if (!path.Exists() || !path.IsFilePath()) return nullptr;
    QzImageFormat format = kQzImageUnknown;
    // The error raised for a missing extension is caught here, so the caller gets a null pointer
    // instead of an exception. A path that does not exist, is not a file or cannot be loaded gives
    // null too.
    if (!QZ_GUARDED(kSource, "CreateCxImageFromFile", [&] { format = GetCxTypeIdFromQzFileSpec(path); })) return nullptr;
    auto image = std::make_unique<CQzImage>();
    return image->Load(path, format) ? std::move(image) : nullptr;
}
