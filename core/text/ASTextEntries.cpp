/*
 * Implements the text entries on top of CoreText. The creating entries allocate a CoreText and
 * return it as a handle, which the caller owns until ASExtra_TextDestroy deletes it. The others
 * turn the handle back into the object with CoreText::FromHandle and read or change it there.
 */
#include <type_traits>

#include "CoreText.h"
#include "CoreTextEntries.h"
#include "CoreTextRaise.h"
#include "Utf8.h"
#include "tables/ASExtraTable.h"

namespace vx::core {

// These checks tie each entry to the procedure type of the same name from the table header, so a
// signature changed on one side alone stops the build.
static_assert(std::is_same_v<decltype(&ASExtra_TextNew), ::ASExtra_TextNew_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextFromUnicode), ::ASExtra_TextFromUnicode_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextFromString), ::ASExtra_TextFromString_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextDup), ::ASExtra_TextDup_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextDestroy), ::ASExtra_TextDestroy_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextGetUnicode), ::ASExtra_TextGetUnicode_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextGetString), ::ASExtra_TextGetString_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextSetUnicode), ::ASExtra_TextSetUnicode_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TextIsEmpty), ::ASExtra_TextIsEmpty_Proc>);

namespace {

// Serves both the format and the encoding arguments: each entry accepts exactly one value and
// raises an error for others.
void RequireEncoding(ASInt32 given, ASInt32 supported)
{
    if (given != supported) RaiseBadParameter();
}

}  // namespace

ASText ASExtra_TextNew() { return (new CoreText())->Handle(); }

ASText ASExtra_TextFromUnicode(const wchar_t* text, ASInt32 format)
{
    RequireEncoding(format, kUnicodeHostEndian);
    return (new CoreText(Require(text)))->Handle();
}

ASText ASExtra_TextFromString(const char* text, ASInt32 encoding)
{
    RequireEncoding(encoding, kHostEncoding);
    return (new CoreText(Utf8::ToWide(Require(text), Utf8Policy::Replace)))->Handle();
}

// The copy takes along the UTF-8 form if it was already made, and shares no storage with the
// original.
ASText ASExtra_TextDup(ASText text) { return (new CoreText(*CoreText::FromHandle(text)))->Handle(); }

// Casts directly because FromHandle raises on null, while deleting a null pointer does nothing.
void ASExtra_TextDestroy(ASText text) { delete reinterpret_cast<CoreText*>(text); }

const wchar_t* ASExtra_TextGetUnicode(ASText text) { return CoreText::FromHandle(text)->Wide(); }

const char* ASExtra_TextGetString(ASText text, ASInt32 encoding)
{
    CoreText* object = CoreText::FromHandle(text);
    RequireEncoding(encoding, kHostEncoding);
    return object->Utf8();
}

void ASExtra_TextSetUnicode(ASText text, const wchar_t* value)
{
    CoreText::FromHandle(text)->SetWide(Require(value));
}

ASBool ASExtra_TextIsEmpty(ASText text) { return CoreText::FromHandle(text)->IsEmpty(); }

}  // namespace vx::core
