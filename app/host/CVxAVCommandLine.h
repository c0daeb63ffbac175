// What the program does with a command line: at start-up, for every command line a later
// instance hands over, and for dropped files ("/drop"). PDF files open through the document
// manager, FDF files import their form data, other files become PDF documents, and batch
// jobs go to the plug-ins whose tables exist ("CreatePDF", "ExportPDF", "Print"); a switch
// whose plug-in is absent does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ParsedCommandLine.h"
#include "VxTypes.h"

class CVxDocManager;

class CVxAVCommandLine {
public:
    // restoreAfterRestart reopens the documents recorded before a system restart ("/rm").
    explicit CVxAVCommandLine(CVxDocManager& documents, std::function<void()> restoreAfterRestart = {})
        : m_documents(documents), m_restoreAfterRestart(std::move(restoreAfterRestart))
    {
    }

    // arguments[0] is the program. -1, 0 or 1: 0 when only PDF and FDF files (or none) were
    // named, 1 when only other files, -1 for a mix and for the switches that say so. While an open
    // or save holds the document manager (its prompt is up) the line waits for it and gives 0.
    ASInt32 Process(const std::vector<std::wstring>& arguments);

    // False without the "CreatePDF" table; with open the new document is shown as a new,
    // unsaved one, otherwise it is closed (saving it is the plug-in's business).
    static bool CreatePDFFromFile(const std::wstring& path, ASInt32 flags, bool open);
    // Inserts all pages of source before the first or after the last page of target. With open
    // the target is shown unsaved; otherwise it is saved in place and the user told.
    static void InsertPagesInDocument(const std::wstring& target, const std::wstring& source, bool after, bool open);
    // Imports an FDF file's form data into the PDF it names (asking for it when it is missing);
    // 0 when the FDF file cannot be opened.
    static ASInt32 OpenFDFFile(const std::wstring& path);

private:
    ASInt32 OpenByExtension(const ParsedCommandLine& line, bool markTemporary);
    static void Print(const std::vector<std::wstring>& files, bool showDialog, const wchar_t* printer);

    CVxDocManager& m_documents;
    std::function<void()> m_restoreAfterRestart;
};
