/*
 * Writes the document's metadata as one RTF group, or nothing while disabled.
 */
#include "CRTFInfo.h"

namespace {
std::string Entry(const char* word, const std::wstring& value)
{
    return std::string("{\\") + word + " " + CRTFObject::EscapeRTFText(value.c_str()) + "}" + kRTFLineEnd;
}
}  // namespace

void CRTFInfo::Emit(std::string& out, bool)
{
    if (!m_enabled) return;
    out += kRTFLineEnd;
    // The \* mark tells readers that do not know the word after it to skip the group.
    out += "{\\info {\\*\\vx_comment Metadata: Title, Author, Subject, Keywords}";
    out += kRTFLineEnd;
    out += Entry("title", m_title) + Entry("author", m_author) + Entry("subject", m_subject) +
           Entry("keywords", m_keywords);
    out += "}{\\*\\vx_comment End of Metadata}";
    out += kRTFLineEnd;
}
