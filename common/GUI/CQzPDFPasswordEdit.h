// The edit box for document passwords: hands its text out, and takes it in, encoded the way
// the document's standard security handler compares passwords (encoding 1: PDF single-byte,
// revisions up to 4; encoding 2: UTF-8 with SASLprep, from revision 5).
#pragma once

#include <wx/textctrl.h>

class CQzPDFPasswordEdit : public wxTextCtrl {
public:
    CQzPDFPasswordEdit(wxWindow* parent, wxWindowID id = wxID_ANY);

    // The encoded password in the buffer, cut to leave room for the terminating zero that always
    // follows it; the bytes written without the zero, -1 on failure (the buffer then holds "").
    int GetEncoded(void* buffer, int bufferSize) const;
    // The bytes the encoded password needs, without a terminator; -1 on failure.
    int GetEncodedSize() const;
    // Shows the password given encoded (read up to its zero, at most count bytes).
    void SetFromEncoded(const unsigned char* bytes, int count);

    int GetEncoding() const { return m_encoding; }
    void SetEncoding(int encoding) { m_encoding = encoding; }

private:
    int m_encoding = 1;
};

// Dialog data exchange of a password buffer: saving writes the encoded password (terminated)
// into the buffer, loading shows the buffer's password.
void DDX_PDFPassword(bool saving, CQzPDFPasswordEdit& box, void* buffer, int bufferSize);
