// The RTF information group (title, author, subject, keywords), written only when enabled.
#pragma once

#include "CRTFObject.h"

// Holds the four texts until the document is written. Setting a text does not enable the group;
// Enable must be called as well.
class CRTFInfo : public CRTFObject {
public:
    CRTFInfo() : CRTFObject(kRTFInfo) {}

    // Null is stored as an empty string, and an enabled group still writes that entry, without
    // text.
    void SetTitle(const wchar_t* text) { m_title = text ? text : L""; }
    void SetAuthor(const wchar_t* text) { m_author = text ? text : L""; }
    void SetSubject(const wchar_t* text) { m_subject = text ? text : L""; }
    void SetKeywords(const wchar_t* text) { m_keywords = text ? text : L""; }
    void Enable(bool enabled) { m_enabled = enabled; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    std::wstring m_title, m_author, m_subject, m_keywords;
    bool m_enabled = false;
};
