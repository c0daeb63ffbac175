// A PDF document held by the core, opened through the default file system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VxTypes.h"

// A page rendered into cairo's ARGB32 layout (premultiplied, native-endian 32-bit pixels).
struct PageImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<unsigned char> pixels;
};

class CoreDocument {
public:
    // Null when the core cannot open the file; *error then holds the core's code.
    static std::unique_ptr<CoreDocument> Open(const std::string& path, ASErrorCode* error);

    CoreDocument(const CoreDocument&) = delete;
    CoreDocument& operator=(const CoreDocument&) = delete;
    ~CoreDocument();

    ASInt32 PageCount() const;
    // The page's crop box size in points as shown, rotation applied.
    ASDoublePoint PageSize(ASInt32 pageIndex) const;
    // Renders the page at `scale` pixels per point onto white; the core's errors pass through.
    PageImage RenderPage(ASInt32 pageIndex, double scale) const;

    // Maps page space (y up) onto device pixels of a page shown with the given rotation.
    static ASDoubleMatrix PageToDeviceMatrix(const ASDoubleRect& cropBox, ASInt32 rotate, double scale);

private:
    explicit CoreDocument(PDDoc doc) : m_doc(doc) {}

    PDDoc m_doc;
};
