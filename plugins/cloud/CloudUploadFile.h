// The file a workflow uploads for a document: refused when the document is protected, has 50
// pages or more, or is 5 MB or larger; a document with unsaved changes (or one whose file is not
// a local file) is saved as a copy in the temporary folder under its own file name first, and
// that copy, which holds the user's unsaved changes, goes again once the workflow is over.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

class CloudUploadFile {
public:
    static constexpr int kMostPages = 49;
    static constexpr long long kMostBytes = 0x500000 - 1;

    // 0 and the local path, or the id of the message that refuses the document. madeCopy: the path
    // is a copy made for the upload (also when refused), which the caller removes with RemoveCopy.
    static int Prepare(AVDoc doc, std::wstring& localPath, bool& madeCopy);
    static void RemoveCopy(const std::wstring& localPath);
    // Whether the document has a security handler (also when asking fails).
    static bool IsDocSecured(PDDoc doc);

private:
    static std::wstring DisplayPath(PDDoc doc, std::wstring& fileName);
    static bool SaveCopy(PDDoc doc, const std::wstring& path);
};
