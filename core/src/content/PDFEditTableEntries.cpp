/*
 * Implements the page element calls of the two tables and enters them by FillRead and FillWrite.
 * Each function turns a handle into its object and passes on a field or a method's result; records
 * go out through the caller's pointer, which must not be null. Colour spaces made through the
 * write table are heap objects the caller owns and gives back through Release in the read table.
 */
#include "PDFEditTableEntries.h"

#include <cstring>

#include "runtime/CoreRuntime.h"
#include "document/CosAccess.h"
#include "errors/EntryGuard.h"
#include "content/PdeColorSpace.h"
#include "content/PdeElement.h"
#include "content/PdeFont.h"
#include "runtime/TableFill.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"

namespace vx::core {

namespace {
// Copies no more than the caller has room for: a size below the record's gives its leading bytes,
// a larger one leaves the caller's remaining bytes untouched, and 0 copies nothing. A null pointer
// or a negative size raises an error before any byte is written.
template <class Record>
void CopyOut(const Record& record, Record* out, ASInt32 size)
{
    if (!out || size < 0) CoreErrors::Raise(kVxErrBadParameter);
    std::memcpy(out, &record, std::min<size_t>(sizeof(Record), static_cast<size_t>(size)));
}

void PDFEditRead_ElementGetBBox(PDEElement element, ASDoubleRect* box)
{
    if (!box) CoreErrors::Raise(kVxErrBadParameter);
    *box = PdeElement::FromHandle(element).box;
}

void PDFEditRead_ElementGetMatrix(PDEElement element, ASDoubleMatrix* matrix)
{
    if (!matrix) CoreErrors::Raise(kVxErrBadParameter);
    *matrix = PdeElement::FromHandle(element).matrix;
}

void PDFEditRead_ImageGetAttrs(PDEImage image, PDEImageAttrs* attrs, ASInt32 size)
{
    CopyOut(PdeElement::ImageFromHandle(image).image, attrs, size);
}

CosObj PDFEditRead_ImageGetCosObj(PDEImage image) { return PdeElement::ImageFromHandle(image).xobject; }

Atom PDFEditRead_ColorSpaceGetName(PDEColorSpace space) { return PdeColorSpace::FromHandle(space).Name(); }

void PDFEditRead_FontGetAttrs(PDEFont font, PDEFontAttrs* attrs, ASInt32 size)
{
    CopyOut(PdeFont::FromHandle(font).Attrs(), attrs, size);
}

PDSysFont PDFEditRead_FontGetSysFont(PDEFont font) { return PdeFont::FromHandle(font).SysFont(); }

// Counterpart of PDFEditWrite_ColorSpaceCreateFromCosObj: Take turns the handle back into the
// object, which is deleted here, so the handle must not be used afterwards.
void PDFEditRead_Release(void* object) { delete PdeColorSpace::Take(object); }

PDEColorSpace PDFEditWrite_ColorSpaceCreateFromCosObj(CosObj space)
{
    return EntryGuard::Run([&] {
        CosAccess access(space);
        pdf_obj* obj = access.Object(space);
        const char* name = nullptr;
        access.Call([&] {
            // A colour space is either a bare name or an array headed by its family name, so
            // /DeviceRGB and [/ICCBased ...] give DeviceRGB and ICCBased. An empty array has no
            // first item and ends as a null name.
            pdf_obj* named = pdf_is_array(access.Ctx(), obj) ? pdf_array_get(access.Ctx(), obj, 0) : obj;
            name = pdf_is_name(access.Ctx(), named) ? pdf_to_name(access.Ctx(), named) : nullptr;
        });
        if (!name) CoreErrors::Raise(kVxErrBadParameter);
        // The name becomes an atom while access still exists, as the characters belong to the PDF
        // object.
        return (new PdeColorSpace(CoreRuntime::Get().Atoms().FromString(name)))->Handle();
    });
}

void PDFEditWrite_FontSetSysFont(PDEFont font, PDSysFont sysFont) { PdeFont::FromHandle(font).SetSysFont(sysFont); }
}  // namespace

void PDFEditTableEntries::FillRead(HFT table)
{
    // The functions are local to this file, so a new one can be reached from outside only once it
    // is entered here.
    VX_PUT_ENTRY(table, PDFEditRead_ElementGetBBox);
    VX_PUT_ENTRY(table, PDFEditRead_ElementGetMatrix);
    VX_PUT_ENTRY(table, PDFEditRead_ImageGetAttrs);
    VX_PUT_ENTRY(table, PDFEditRead_ImageGetCosObj);
    VX_PUT_ENTRY(table, PDFEditRead_ColorSpaceGetName);
    VX_PUT_ENTRY(table, PDFEditRead_FontGetAttrs);
    VX_PUT_ENTRY(table, PDFEditRead_FontGetSysFont);
    VX_PUT_ENTRY(table, PDFEditRead_Release);
}

void PDFEditTableEntries::FillWrite(HFT table)
{
    VX_PUT_ENTRY(table, PDFEditWrite_ColorSpaceCreateFromCosObj);
    VX_PUT_ENTRY(table, PDFEditWrite_FontSetSysFont);
}

}  // namespace vx::core
