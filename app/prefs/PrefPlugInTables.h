// The entries the preference pages call in tables that plug-ins of other makers publish
// ("DigSig", "AcroForm", "OCR", "ExportPDF"). Their cells stay empty while no such plug-in is
// loaded, so a page takes every entry through PREF_PLUGIN_ENTRY, which gives null for a missing
// table or slot, and tests it before the call.
#pragma once

#include <wx/window.h>

#include "host/PlugInTableCells.h"
#include "VxHFT.h"
#include "tables/PDModelTable.h"

// An appearance profile of the signature plug-in, and a listing of them.
using DigSigAppearance = void*;
using DigSigAppearanceEnum = void*;

#define VX_PREF_DIGSIG_TABLE(X)                                                                                 \
    X(DigSig_AppearanceNew, 12, DigSigAppearance, ())                                                          \
    X(DigSig_AppearanceRelease, 13, void, (DigSigAppearance appearance))                                        \
    X(DigSig_AppearanceEnumBegin, 16, DigSigAppearanceEnum, ())                                                 \
    X(DigSig_AppearanceEnumEnd, 17, void, (DigSigAppearanceEnum enumeration))                                   \
    X(DigSig_AppearanceEnumNext, 18, DigSigAppearance, (DigSigAppearanceEnum enumeration))                      \
    X(DigSig_AppearanceGetName, 19, const wchar_t*, (DigSigAppearance appearance))                              \
    X(DigSig_AppearanceIsUserDefined, 20, ASBool, (DigSigAppearance appearance))                                \
    X(DigSig_AppearanceDelete, 22, void, (DigSigAppearance appearance))                                         \
    X(DigSig_AppearanceEditDialog, 23, ASInt32,                                                                 \
      (DigSigAppearance appearance, ASInt32 reserved, const wchar_t* text1, const wchar_t* text2))              \
    X(DigSig_AppearanceGetPreviewInfo, 24, ASBool,                                                              \
      (DigSigAppearance appearance, ASInt32* info, ASInt32 reserved1, ASInt32 reserved2, ASInt32 reserved3))

// The appearance form of a widget drawn with a signature appearance's preview value.
#define VX_PREF_ACROFORM_TABLE(X) X(AcroForm_WidgetAppearanceFromInfo, 55, CosObj, (PDAnnot widget, ASInt32* info))

// The plug-in fills the list (a wxChoice) with its languages, each item's client data the
// language id, and selects the item of the given id.
#define VX_PREF_OCR_TABLE(X) X(OCR_FillLanguageCombo, 2, void, (wxWindow* list, ASInt32 languageId))

// Recognition of garbled text; language ids are Windows language identifiers owned by the plug-in.
#define VX_PREF_EXPORTPDF_TABLE(X)                                                                              \
    X(ExportPDF_GetOCRAvailable, 7, void, (ASInt32* available))                                                 \
    X(ExportPDF_GetOCRLanguageCount, 8, void, (ASInt32* count))                                                 \
    X(ExportPDF_GetOCRLanguages, 9, void, (ASInt32** identifiers))

VX_PREF_DIGSIG_TABLE(VX_DECLARE_ENTRY)
VX_PREF_ACROFORM_TABLE(VX_DECLARE_ENTRY)
VX_PREF_OCR_TABLE(VX_DECLARE_ENTRY)
VX_PREF_EXPORTPDF_TABLE(VX_DECLARE_ENTRY)

template <class Proc>
Proc PrefPlugInEntry(const HFTCell& cell, int slot)
{
    return cell.table ? reinterpret_cast<Proc>(cell.table[slot]) : nullptr;
}

#define PREF_PLUGIN_ENTRY(cell, name) PrefPlugInEntry<name##_Proc>(cell, name##_Slot)
