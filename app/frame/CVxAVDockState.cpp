/*
 * Turns a list of pane placements into one text, a line for each pane, and back. Live panes and
 * parsed lines both enter the list through Add, so ToText meets no name with a line break, and
 * FromText itself checks only the line length, the number fields, the side and the shown flag. The
 * text is built as UTF-8 and handed over as wide characters.
 */
#include "CVxAVDockState.h"

#include <algorithm>
#include <charconv>

#include "Utf8.h"

namespace {

// side,shown,width,height,name: the name last, so that it may hold commas.
constexpr size_t kNumberFields = 4;
// Four times the name limit, with room for the numbers and commas: 255 * 4 + 64 = 1084 characters.
constexpr size_t kMaxLineLength = CVxAVDockState::kMaxNameLength * 4 + 64;

// The number at the start of the text up to the next comma, which is consumed; false when the
// field is not a whole decimal number.
bool TakeNumber(std::string_view& text, int& value)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const char* end = text.data() + comma;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An empty field, a leading space, a plus sign and an overflow are errors of from_chars; the
    // test of stop also rejects a field such as 12x. On failure the text is not advanced.
    if (error != std::errc() || stop != end) return false;
    text.remove_prefix(comma + 1);
    return true;
}

}  // namespace

bool CVxAVDockState::IsValid(const Pane& pane)
{
    const auto inRange = [](int extent) { return extent > 0 && extent <= kMaxExtent; };
    return !pane.name.empty() && pane.name.size() <= kMaxNameLength &&
           pane.name.find_first_of("\r\n") == std::string::npos && inRange(pane.width) && inRange(pane.height);
}

void CVxAVDockState::Add(const Pane& pane)
{
    if (m_panes.size() < kMaxPanes && IsValid(pane) && !Find(pane.name)) m_panes.push_back(pane);
}

// The pointer leads into the vector, so a later Add can make it invalid.
const CVxAVDockState::Pane* CVxAVDockState::Find(std::string_view name) const
{
    auto it = std::find_if(m_panes.begin(), m_panes.end(), [name](const Pane& pane) { return pane.name == name; });
    return it == m_panes.end() ? nullptr : &*it;
}

std::wstring CVxAVDockState::ToText() const
{
    std::string text;
    for (const Pane& pane : m_panes)
        text += std::to_string(static_cast<int>(pane.side)) + ',' + (pane.shown ? '1' : '0') + ',' +
                std::to_string(pane.width) + ',' + std::to_string(pane.height) + ',' + pane.name + '\n';
    return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace);
}

CVxAVDockState CVxAVDockState::FromText(std::wstring_view text)
{
    CVxAVDockState state;
    size_t start = 0;
    // Past the last pane the text can hold, the rest is not read.
    for (size_t lines = 0; start < text.size() && lines < kMaxPanes * 2; ++lines) {
        // Without a further line break find gives npos, which the minimum turns into the end of
        // the text, so the last line needs no break.
        const size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring_view wide = text.substr(start, end - start);
        start = end + 1;
        if (wide.size() > kMaxLineLength) continue;
        const std::string bytes = vx::Utf8::FromWide(wide, vx::Utf8Policy::Replace);
        std::string_view line = bytes;
        int numbers[kNumberFields] = {};
        // Stops at the first bad field; after four good ones, line holds just the name, with any
        // commas in it.
        if (!std::all_of(std::begin(numbers), std::end(numbers), [&line](int& n) { return TakeNumber(line, n); }))
            continue;
        const auto [side, shown, width, height] = numbers;
        // Tested before the cast below, so that no unknown number becomes a DockSide.
        if (side < 0 || side > 2 || (shown != 0 && shown != 1)) continue;
        state.Add({std::string(line), static_cast<vx::panes::DockSide>(side), shown == 1, width, height});
    }
    return state;
}
