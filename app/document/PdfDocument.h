// A PDF document of the program: the framework's document over one the core holds.
#pragma once

#include <memory>
#include <string>

#include "CoreDocument.h"
#include "model/Document.h"

class PdfDocument : public vx::fw::Document {
public:
    // Null until a file is open, and again once the document closed.
    const CoreDocument* Core() const { return m_core.get(); }

    // False, after telling the user why, when the core cannot open the file or it has no pages.
    bool OnOpenDocument(const std::wstring& path) override;
    void DeleteContents() override { m_core.reset(); }

private:
    static void ReportOpenFailure(const std::wstring& path, const std::wstring& reason);

    std::unique_ptr<CoreDocument> m_core;
};
