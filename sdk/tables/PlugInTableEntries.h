// The entries the program calls in tables that plug-ins publish: "WebDav" of this system's
// WebDAV plug-in, and tables of plug-ins outside this system ("CreatePDF", "ExportPDF",
// "AcroForm", "WorkSite", and "Print" from PrintTable.h), whose cells stay empty while no such
// plug-in is loaded. File arrays are arrays of wide paths.
#pragma once

#include "../VxHFT.h"
#include "FDFTable.h"
#include "PrintTable.h"

#define VX_WEBDAV_TABLE(X)                                                                            \
    X(WebDavGetFileSys, 1, ASFileSys, ())                                                             \
    X(WebDavReleaseDocument, 2, void, (ASInt32 openMode, ASInt32 failed, ASPathName pathName))

#define VX_CREATEPDF_TABLE(X)                                                                          \
    X(CreatePDF_CreateFromFile, 1, PDDoc, (const wchar_t* path, ASInt32 flags))                        \
    X(CreatePDF_CreateFromFiles, 3, void,                                                              \
      (const wchar_t* const* files, ASInt32 count, ASInt32 reserved1, ASInt32 reserved2, ASInt32 reserved3, \
       ASInt32 reserved4))

#define VX_EXPORTPDF_TABLE(X)                                                                          \
    X(ExportPDF_ExportFilesW, 1, void, (const wchar_t* const* files, ASInt32 count))                   \
    X(ExportPDF_ExportFilesR, 2, void, (const wchar_t* const* files, ASInt32 count))

// The annotation plug-in: a new note at a point of the page view's device space, and editing a
// note's text.
#define VX_ANNOTS_TABLE(X)                                                                             \
    X(Annots_NewNoteAtPoint, 1, PDAnnot, (AVPageView pageView, ASInt32 x, ASInt32 y))                  \
    X(Annots_EditNote, 6, void, (AVDoc doc, PDAnnot annot))

// Slot 58 answers nonzero for a document with XFA forms.
#define VX_ACROFORM_TABLE(X)                                                                           \
    X(AcroForm_ImportFDF, 19, void, (PDDoc doc, FDFDoc fdf))                                           \
    X(AcroForm_DocHasXFA, 58, ASBool, (PDDoc doc))

// The document-management integration: whether it takes over the dialogs, its dialogs, and
// whether a file belongs to it (then it is not put into the recent files).
#define VX_WORKSITE_TABLE(X)                                                                           \
    X(WorkSite_UseOpenDialog, 1, ASBool, ())                                                           \
    X(WorkSite_UseSaveDialog, 2, ASBool, ())                                                           \
    X(WorkSite_OpenDialog, 7, ASBool,                                                                  \
      (void* reserved1, void* reserved2, ASPathName** paths, ASUns16* count, ASInt32 multiple))        \
    X(WorkSite_IsManagedFile, 10, ASBool, (ASPathName pathName))                                       \
    X(WorkSite_SaveDialog, 12, ASPathName, (ASPathName initialName))

VX_WEBDAV_TABLE(VX_DECLARE_ENTRY)
VX_ANNOTS_TABLE(VX_DECLARE_ENTRY)
VX_CREATEPDF_TABLE(VX_DECLARE_ENTRY)
VX_EXPORTPDF_TABLE(VX_DECLARE_ENTRY)
VX_ACROFORM_TABLE(VX_DECLARE_ENTRY)
VX_WORKSITE_TABLE(VX_DECLARE_ENTRY)
