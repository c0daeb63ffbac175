/*
 * Loads the plug-in's pictures from its own resource module, either as wxWidgets bitmaps for its
 * windows or as icons for the host's ribbon.
 */
#include "CloudImages.h"

#include "CloudStrings.h"
#include "Utilities/QzGuard.h"
#include "model/ResourceRegistry.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ImageResources.h"

vx::fw::ResourceModule& CloudResources() { return vx::fw::ResourceRegistry::Module(kCloudModuleName); }

wxBitmap CloudPicture(int id, int size)
{
    wxImage image = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Image, id, &CloudResources());
    if (!image.IsOk()) return wxBitmap();
    // Rescaling ignores proportions: a 48 x 32 picture asked for at 24 becomes 24 x 24. A size of
    // 0 keeps the picture's own dimensions.
    if (size > 0 && (image.GetWidth() != size || image.GetHeight() != size))
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

wxBitmap CloudStripCell(int id, int index)
{
    return vx::fw::ImageResources::StripCell(id, index, &CloudResources());
}

AVRibbonIcon CloudRibbonIcon(int id, int size)
{
    AVRibbonIcon icon = nullptr;
    QZ_LOG_AND_GO_ON("CloudImages", "CloudRibbonIcon", [&] {
        const auto module = reinterpret_cast<AVResourceModule>(&CloudResources());
        AVRibbonImageList list = QZ_CALL(gZevaDoriHFT, AVRibbonImageListNew_Internal)(id, size, size, module);
        if (!list) return;
        // The list serves only to get its first cell as an icon and is released once that is
        // extracted.
        icon = QZ_CALL(gZevaDoriHFT, AVRibbonImageListExtractIcon_Internal)(list, 0);
        QZ_CALL(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(list);
    });
    return icon;
}
