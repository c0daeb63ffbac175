// The multipart form of an upload to the storage address: a boundary that the file does not
// contain, and the body with the storage form's fields, the file, then the e-mail and file name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "S3UploadInfo.h"

class CloudMultipart {
public:
    // A candidate boundary from the generator: "------VeloxBoundary" + hex + "------".
    static std::string Candidate(uint64_t value);
    // The first candidate whose first 32 characters occur nowhere in the file's bytes.
    template <class Next>
    static std::string BoundaryFor(std::string_view file, Next next)
    {
        for (;;) {
            std::string candidate = Candidate(next());
            if (file.size() < kTestedLength || file.find(std::string_view(candidate).substr(0, kTestedLength)) == std::string_view::npos)
                return candidate;
        }
    }
    // The boundary parameter of the Content-Type header for a candidate.
    static std::string BoundaryParameter(const std::string& candidate);
    static std::string Body(const std::string& candidate, const S3UploadInfo& info, const std::string& email,
                            const std::string& fileName, std::string_view file);

    static constexpr size_t kTestedLength = 32;
};
