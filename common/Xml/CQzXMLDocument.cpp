/*
 * Writes a whole XML tree to a stream: the UTF-8 declaration first, then each child through its
 * own WriteToStream.
 */
#include "CQzXMLDocument.h"

#include "Utilities/QzGuard.h"

namespace {
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

bool CQzXMLDocument::WriteToStream(ASStream stream)
{
    if (!stream) QzRaiseError(0, "CQzXMLNode::WriteToStream", __LINE__);
    WriteBytes(stream, kDeclaration);
    for (CQzXMLNode* child : GetChildren()) child->WriteToStream(stream);
    return true;
}
