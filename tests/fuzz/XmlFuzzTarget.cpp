// libFuzzer's entry: each input is an XML packet (a document's metadata) read into the common
// library's tree and written out again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Utf8.h"
#include "Xml/CQzXMLDocument.h"
#include "VxTableCells.h"

// Reading calls no table of the core; the common library only needs the cells to exist.
VX_DEFINE_TABLE_CELLS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::wstring text = vx::Utf8::ToWide(std::string(reinterpret_cast<const char*>(data), size), vx::Utf8Policy::Replace);
    CQzXMLDocument xml;
    xml.LoadXML(text.c_str());
    return 0;
}
