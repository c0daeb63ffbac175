/*
 * Builds the smallest PDF that draws a given list of images on one page, and finds those images
 * again in an opened document. Objects are numbered by their place in the list, so the references
 * written into the page must agree with the order in which the objects are appended.
 */
#include "ImagePage.h"

#include "ObjectPdf.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {
// Objects 1 to 4 are the catalog, page tree, page and content; another object ahead of the images
// means raising this number too.
constexpr int kFirstImage = 5;

CosObj Entry(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, VX_ENTRY(gCoreHFT, Core_AtomFromString)(key));
}
}  // namespace

bool ImagePage::Write(const std::string& path, const std::vector<PageImage>& images, const std::vector<std::string>& more)
{
    std::string names, content;
    for (size_t i = 0; i < images.size(); ++i) {
        // The second image, for example, becomes "/I1 6 0 R" in the resources and is drawn by "/I1
        // Do" within its own q and Q, so its matrix does not carry over to the next.
        names += "/I" + std::to_string(i) + " " + std::to_string(kFirstImage + i) + " 0 R ";
        content += "q " + images[i].matrix + " cm /I" + std::to_string(i) + " Do Q\n";
    }
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << " + names +
            ">> >> /Contents 4 0 R >>",
        ObjectPdf::Stream("", content),
    };
    for (const PageImage& image : images) objects.push_back(ObjectPdf::Stream(image.dictEntries, image.samples));
    objects.insert(objects.end(), more.begin(), more.end());
    return ObjectPdf::Write(path, objects);
}

std::string ImagePage::MoreObject(const std::vector<PageImage>& images, int index)
{
    // The extra objects follow the last image: with two images, index 0 is 5 + 2 + 0, "7 0 R".
    // Only the number of images matters here, but it must be the number later given to Write.
    return std::to_string(kFirstImage + images.size() + size_t(index)) + " 0 R";
}

CosObj ImagePage::Image(PDDoc doc, int index)
{
    PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
    const CosObj pageDict = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page);
    // Only the dictionary is needed from here on, so the page is given back before the lookup and
    // the caller has nothing to release.
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    const std::string name = "I" + std::to_string(index);
    return Entry(Entry(Entry(pageDict, "Resources"), "XObject"), name.c_str());
}
