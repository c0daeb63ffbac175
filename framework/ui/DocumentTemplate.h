// Makes the document, child frame and view of one document type, and says which files it opens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/window.h>

#include "model/Document.h"

namespace vx::fw {

class DocumentFrame;
class DocumentView;

class DocumentTemplate {
public:
    enum class Match { No, Maybe, Yes, AlreadyOpen };
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using ViewFactory = std::function<DocumentView*(wxWindow* parent, Document& document)>;
    using FrameFactory = std::function<DocumentFrame*(wxWindow* parent, Document& document)>;

    // extension with its dot: ".pdf".
    DocumentTemplate(std::wstring filterName, std::wstring extension, DocumentFactory makeDocument,
                     ViewFactory makeView);
    virtual ~DocumentTemplate() = default;

    const std::wstring& Extension() const { return m_extension; }
    // "PDF Files (*.pdf)|*.pdf", the form file dialogs take.
    std::wstring DialogFilter() const;

    // Yes for the template's extension in any letter case, Maybe for any other file.
    virtual Match MatchPath(const std::wstring& path) const;

    std::unique_ptr<Document> CreateDocument() const { return m_makeDocument(); }
    // Child frames of a class of the program's own; plain DocumentFrames otherwise.
    void SetFrameFactory(FrameFactory makeFrame) { m_makeFrame = std::move(makeFrame); }
    // A child frame under parent holding a new view of the document.
    virtual DocumentFrame* CreateFrame(wxWindow* parent, Document& document) const;

private:
    std::wstring m_filterName;
    std::wstring m_extension;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    FrameFactory m_makeFrame;
};

}  // namespace vx::fw
