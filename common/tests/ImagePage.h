// A one-page PDF of images for the image tests, and its images read back through the core.
#pragma once

#include <string>
#include <vector>

#include "VxTypes.h"

struct PageImage {
    std::string dictEntries;  // without Length
    std::string samples;      // the stream's bytes as stored
    std::string matrix = "100 0 0 100 50 50";
};

class ImagePage {
public:
    // Objects: 1 catalog, 2 page tree, 3 page, 4 content, then the images (drawn in order,
    // named /I0, /I1 ...), then `more`, which images may refer to by MoreObject.
    static bool Write(const std::string& path, const std::vector<PageImage>& images,
                      const std::vector<std::string>& more = {});
    static std::string MoreObject(const std::vector<PageImage>& images, int index);
    // The image XObject /I<index> of the document's first page.
    static CosObj Image(PDDoc doc, int index);
};
