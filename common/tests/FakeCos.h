// The fake core's object model: documents, pages, annotations and Cos objects in memory, with a
// small reader and printer of PDF object syntax for fixtures and checks.
#pragma once

#include <string>

#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "tables/ViewerRecords.h"

namespace fake {

// Called by InstallCore: fills the COS, PageContent and the object entries of the other tables.
void InstallCos(HFTEntry* as, HFTEntry* pdModel, HFTEntry* zevaDori);

CosDoc NewCosDoc();
// A direct object from PDF syntax: numbers, /Names, (strings), [arrays], << dictionaries >>,
// true, false, null; "N R" refers to the object whose id is N.
CosObj Parse(CosDoc doc, const char* text);
// An indirect copy of a parsed object, or a new indirect stream.
CosObj Indirect(CosDoc doc, const char* text);
CosObj NewStream(CosDoc doc, const char* dict, const std::string& bytes);
// The object in PDF syntax; indirect objects inside are written "N R".
std::string Print(CosObj obj);
std::string StreamBytes(CosObj stream);
bool StreamWasEncoded(CosObj stream);
std::string StreamParms(CosObj stream);
CosObj Get(CosObj dict, const char* key);
void Put(CosObj dict, const char* key, CosObj value);
int ObjectCount();
int OpenStreams();

// A core document of numbered pages; each page's dictionary is parsed from its text.
PDDoc NewDoc(std::initializer_list<const char*> pages);
void DeleteDoc(PDDoc doc);
CosObj PageDict(PDDoc doc, int index);
int ContentsNotifications();
int LivePages();
int LivePageContents();

// Annotation handlers by subtype; null removes it.
void SetAnnotHandler(const char* subtype, PDAnnotHandler handler);

// The viewer's front document, its selection type and the core document it shows.
void SetFrontDoc(AVDoc doc, PDDoc pdDoc, const char* selectionType);
int ClearedSelections();

}  // namespace fake
