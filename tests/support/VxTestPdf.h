// Tiny PDF files for tests, written without the core.
#pragma once

#include <string>
#include <vector>

namespace vxtest {

// One US-Letter page (612 x 792) per text, the text in 48 pt Helvetica (WinAnsi bytes), black,
// baseline starting at (72, 700) in PDF user space. An empty list gives a valid PDF with no
// pages. False when the file cannot be written.
bool WriteTextPdf(const std::string& path, const std::vector<std::string>& pageTexts);

}  // namespace vxtest
