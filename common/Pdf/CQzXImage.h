// An image of the page content (a PDE image with its image XObject): its pixel size, its placed
// size and resolution, and saving it as an image file in the format its extension names.
#pragma once

#include <memory>

#include "Images/CQzImage.h"
#include "VxTypes.h"
#include "tables/PDContentTypes.h"

class CQzFilePath;

// How an image is turned to show it the way it is placed on the page.
struct QzImageTurn {
    bool flip = false;
    bool mirror = false;
    int angle = 0;  // degrees, clockwise
    bool IsNone() const { return !flip && !mirror && angle == 0; }
};

class CQzXImage {
public:
    static bool GetSize(PDEImage image, int* width, int* height);
    // The placed size in a unit of QzUnit.
    static bool GetSizeOnPapper(PDEElement element, double* width, double* height, int unit);
    // False also when the image has no placed size.
    static bool GetDPI(PDEElement element, double* dpiX, double* dpiY);
    // The turn from the element's placement, the extra rotation added to its angle.
    static QzImageTurn GetPlacementTurn(const ASDoubleMatrix& matrix, double extraRotation);
    // JPEG data written as stored into a JPEG file and JPEG 2000 data into a JP2 file; any other
    // image converted, its mask blended onto white. With applyPlacement, turned as it is placed.
    // The destination is replaced only by a complete file. reserved is not read.
    static bool SavePDEImageAsFile(PDEImage image, const CQzFilePath& destination, int reserved,
                                   bool applyPlacement, double extraRotation);

private:
    static bool SaveImage(PDEImage image, const CQzFilePath& destination, QzImageFormat format,
                          const QzImageTurn& turn, double resolution);
    // The XObject decoded (JPEG 2000 data by the image library, other data through a temporary
    // TIFF), its mask as the alpha channel.
    static bool Convert(CosObj xobject, bool jpx, double resolution, CQzImage& out);
    static void ApplyMask(CosObj xobject, double resolution, CQzImage& image);
    static bool LoadThroughTiff(CosObj xobject, double resolution, CQzImage& out);
};

// The image format of the path's extension; an empty extension raises a core error.
QzImageFormat GetCxTypeIdFromQzFileSpec(const CQzFilePath& path);
// Null when the path is no existing file or the image cannot be read.
std::unique_ptr<CQzImage> CreateCxImageFromFile(const CQzFilePath& path);
