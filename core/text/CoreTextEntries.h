// The core's text, time, PDF text string and matrix entries, for its tables.
#pragma once

#include "VxTypes.h"

namespace vx::core {

inline constexpr ASInt32 kUnicodeHostEndian = 1;  // the format of wide text given to the core
inline constexpr ASInt32 kHostEncoding = 0;       // UTF-8
inline constexpr ASInt32 kPdfDateFormat = 1;

// "ASExtra": text. Null handles and texts raise a bad-parameter error, except in destroy.
ASText ASExtra_TextNew();
ASText ASExtra_TextFromUnicode(const wchar_t* text, ASInt32 format);
ASText ASExtra_TextFromString(const char* text, ASInt32 encoding);
ASText ASExtra_TextDup(ASText text);
void ASExtra_TextDestroy(ASText text);
const wchar_t* ASExtra_TextGetUnicode(ASText text);
const char* ASExtra_TextGetString(ASText text, ASInt32 encoding);
void ASExtra_TextSetUnicode(ASText text, const wchar_t* value);
ASBool ASExtra_TextIsEmpty(ASText text);

// "ASExtra": time. TimeAdjust with toLocal non-zero moves to the local zone, with 0 to UTC.
ASTime ASExtra_TimeNew();
void ASExtra_TimeSetFromString(ASTime time, const char* pdfDate, ASInt32 format);
void ASExtra_TimeAdjust(ASTime time, ASInt32 toLocal);
void ASExtra_TimeGetFields(ASTime time, ASTimeRec* fields);
void ASExtra_TimeDestroy(ASTime time);

// "PDModel": PDF text strings. Neither writes a terminator; callers pass zero-filled buffers.
ASInt32 PDModel_TextToWideString(const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size);
ASInt32 PDModel_TextFromHostString(ASInt32 encoding, const char* text, ASInt32 length, unsigned char* buffer,
                                   ASInt32 size);

// "AS": matrices. An operation on m acts on points before m does: result = m · op.
// Every result may alias an operand.
void AS_MatrixConcat(ASDoubleMatrix* result, const ASDoubleMatrix* first, const ASDoubleMatrix* second);
void AS_MatrixRotate(ASDoubleMatrix* result, const ASDoubleMatrix* m, double degrees);
void AS_MatrixScale(ASDoubleMatrix* result, const ASDoubleMatrix* m, double sx, double sy);
void AS_MatrixTranslate(ASDoubleMatrix* result, const ASDoubleMatrix* m, double tx, double ty);
void AS_MatrixSetIdentity(ASDoubleMatrix* m);
void AS_MatrixTransformPoint(const ASDoubleMatrix* m, const ASDoublePoint* in, ASDoublePoint* out);
void AS_MatrixTransformRect(const ASDoubleMatrix* m, const ASDoubleRect* in, ASDoubleRect* out);
// 0 for a divisor of 0, so that a degenerate box gives no infinite or undefined matrix.
double AS_RealDivide(double dividend, double divisor);

}  // namespace vx::core
