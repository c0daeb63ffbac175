#pragma once

#include <string>

#include "tables/FDFTable.h"

namespace vx::core {

// An open FDF file. It is read whole when it opens, so no file stays open behind the handle:
// what is kept is the path of the document its form data belongs to.
class FdfDocument {
public:
    // Raises the code of the failure.
    static FdfDocument& Open(ASFileSys fileSys, ASPathName path);
    // A closed or foreign handle raises.
    static FdfDocument& FromHandle(FDFDoc doc);
    static void Close(FDFDoc doc);
    // Frees the FDF files still open, for the end of the core.
    static void FreeAll();

    FDFDoc Handle() { return reinterpret_cast<FDFDoc>(this); }
    // A PDF text string.
    const std::string& TargetPath() const { return m_targetPath; }

private:
    explicit FdfDocument(std::string targetPath) : m_targetPath(std::move(targetPath)) {}
    // The named file taken relative to the FDF's folder unless its path is absolute.
    static std::string Resolved(const std::string& targetName, const std::string& fdfPath);

    std::string m_targetPath;
};

}  // namespace vx::core
