/*
 * Builds the filter text, judges paths by their ending and puts a view into a new frame, using the
 * factories given to the template.
 */
#include "ui/DocumentTemplate.h"

#include <algorithm>
#include <cwctype>

#include "ui/DocumentFrame.h"
#include "ui/DocumentView.h"

namespace vx::fw {

namespace {

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

}  // namespace

DocumentTemplate::DocumentTemplate(std::wstring filterName, std::wstring extension, DocumentFactory makeDocument,
                                   ViewFactory makeView)
    : m_filterName(std::move(filterName)),
      m_extension(std::move(extension)),
      m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView))
{
}

std::wstring DocumentTemplate::DialogFilter() const
{
    return m_filterName + L" (*" + m_extension + L")|*" + m_extension;
}

DocumentTemplate::Match DocumentTemplate::MatchPath(const std::wstring& path) const
{
    // Both sides are lowered, so /x/Report.PDF fits ".pdf": 13 characters less 4 leaves the
    // comparison to start at 9.
    const std::wstring lower = Lower(path);
    const std::wstring extension = Lower(m_extension);
    // The size test comes first because the subtraction would wrap around for a path shorter than
    // the extension.
    bool matches = lower.size() >= extension.size() &&
                   lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0;
    return matches ? Match::Yes : Match::Maybe;
}

DocumentFrame* DocumentTemplate::CreateFrame(wxWindow* parent, Document& document) const
{
    DocumentFrame* frame = m_makeFrame ? m_makeFrame(parent, document) : new DocumentFrame(parent, document);
    // The frame has to exist first, as it is the view's parent window.
    frame->SetView(m_makeView(frame, document));
    return frame;
}

}  // namespace vx::fw
