// The bytes the standard security handler compares a password as: kind 1, PDFDocEncoding (revisions
// up to 4), reached through the Windows-1252 code page; kind 2, UTF-8 prepared with SASLprep
// (revision 5 on). The password box of the common library calls them once they are installed.
#pragma once

// Bytes written into the buffer (at most bufferSize; the needed count without a buffer), nothing
// terminated; -1 on failure or for another kind.
int EncodePasswordText(const wchar_t* text, void* buffer, int bufferSize, int kind);
// Characters written (at most count; without a buffer the count the text needs, no terminator
// counted), from bytes up to their zero; -1 for another kind or bytes that are not UTF-8 (kind 2).
int DecodePasswordText(const unsigned char* bytes, wchar_t* buffer, int count, int kind);

// Hands both to the common library's password box.
void InstallPasswordEncoders();
