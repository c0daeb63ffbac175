#pragma once

#include <string>

#include "document/CosAccess.h"

namespace vx::core {

// Streams of a document: made from an AS stream (encoded here on request) and opened as an AS
// stream of their stored or decoded bytes.
class CosStreams {
public:
    static CosObj New(CosDoc doc, ASStream source, ASInt32 start, bool encode, CosObj dict, CosObj parms,
                      ASInt32 length);
    static ASStream Open(CosObj stream, ASInt32 mode);

private:
    static std::string ReadSource(ASStream source, ASInt32 start, ASInt32 length);
    static std::string Encoded(CosAccess& access, pdf_obj* dict, std::string bytes);
    static std::string EncodedWith(CosAccess& access, const char* filter, pdf_obj* parms, std::string bytes);
    static std::string JpegEncoded(CosAccess& access, pdf_obj* parms, std::string bytes);
    static std::string FaxEncoded(CosAccess& access, pdf_obj* parms, const std::string& bytes);
    static std::string Decoded(CosAccess& access, pdf_obj* stream);
    static std::string ImageSamples(CosAccess& access, pdf_obj* stream);
};

}  // namespace vx::core
