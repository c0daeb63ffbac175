// The selections of two plug-ins outside this system, read through their tables: the object
// tool's selected objects ("Objecttool") and the text being edited in a text-editing annotation
// ("Annots"). A missing table is an empty selection.
//
// Entries used (slot: signature):
//   "Objecttool" 1: ASBool (ASInt32 index, const wchar_t** text)   the index-th selected text
//   "Objecttool" 2: PDEImage (ASInt32 index)                       the index-th selected image
//   "Objecttool" 3: ASBool (ASInt32 index, const char** text, PDEImage* image, ASInt32* kind)
//                   the index-th selected object; kind 0 ends, 2 is an image, others are text in
//                   the system code page (UTF-8)
//   "Annots" 13:    const wchar_t* ()                              the selected text, or null
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/PDContentTypes.h"

inline constexpr const char kObjectToolTableName[] = "Objecttool";
inline constexpr const char kAnnotsTableName[] = "Annots";
inline constexpr int kObjectToolImageKind = 2;

// Looked up once each: "Annots" when the plug-in imports, "Objecttool" when it is initialised.
void EvernoteImportAnnots();
void EvernoteImportObjectTool();
void EvernoteForgetOutsideTables();

std::vector<std::wstring> EvernoteObjectToolTexts();
PDEImage EvernoteObjectToolImage();
// The texts of the selected objects in order; each image is handed to sendImage as it comes.
std::vector<std::wstring> EvernoteObjectToolItems(const std::function<void(PDEImage)>& sendImage);
std::optional<std::wstring> EvernoteAnnotsSelectedText();
