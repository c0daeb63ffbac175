// Where and how a workflow uploads its file: the storage form's values from the last accepted
// user-status reply.
#pragma once

#include <string>

struct S3UploadInfo {
    std::wstring accessKey;
    std::wstring guid;
    std::wstring policy;
    std::wstring signature;
    std::wstring uploadUrl;
};
