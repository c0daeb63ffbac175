// The documents the benchmarks open, each written once per process into a private folder.
#pragma once

#include <string>

namespace vxbench {

// The private folder of the documents, also the process's XDG state home (the core's logs).
const std::string& Folder();

// Pages of one line of 48 pt text on US Letter.
const std::string& TextDocument();
// Pages of one line of 10 pt text on a 2 x 1 inch label: a drawing's fixed costs dominate.
const std::string& LabelDocument();
// One US Letter page of a few thousand filled and stroked curves.
const std::string& VectorDocument();
// kBookPages pages of a book (see WriteBookPdf) on US Letter.
const std::string& BookDocument();
// The same book set in Times.
const std::string& TimesBookDocument();
// kManualPages pages of a manual on US Letter: chapter and section headings in Helvetica Bold,
// paragraphs in Times, a block diagram of lines and labels on every third page, page numbers.
const std::string& ManualDocument();
// kLongBookPages pages of the book set in Times, each page with a font object of its own, as some
// producers write them.
const std::string& OwnFontsLongBookDocument();

// Pages of 11-point text, 50 lines each ("Page 1, line 1: the quick brown fox ..."), on
// width by height points, in one of the standard fonts (one font object for the book, or one for
// each page), written to the path.
bool WriteBookPdf(const std::string& path, int pages, int width, int height, const std::string& font = "Helvetica",
                  bool fontPerPage = false);

inline constexpr int kTextPages = 20;
inline constexpr int kLabelPages = 20;
inline constexpr int kBookPages = 200;
inline constexpr int kLongBookPages = 2000;
inline constexpr int kManualPages = 36;
inline constexpr double kLetterWidth = 612, kLetterHeight = 792;
inline constexpr double kLabelWidth = 144, kLabelHeight = 72;

}  // namespace vxbench
