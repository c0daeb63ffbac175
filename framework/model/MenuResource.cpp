/*
 * Turns menu text into a MenuModel in one pass over its lines. A stack of open menus holds the
 * nesting: a popup pushes its submenu, an end pops it, and new entries go to the menu on top.
 * Lines and words are views into the caller's text; only captions are converted and copied.
 */
#include "model/MenuResource.h"

#include <charconv>
#include <vector>

#include "Utf8.h"

namespace vx::fw {

namespace {

// Also drops a trailing carriage return, so lines ending in CR LF parse like those ending in LF.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view TakeWord(std::string_view& s)
{
    s = Trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    // From "item 5 Open file" this returns "item" and leaves "5 Open file"; after a lone word
    // nothing is left.
    s = end == std::string_view::npos ? std::string_view() : Trim(s.substr(end));
    return word;
}

}  // namespace

MenuModel MenuResource::Parse(std::string_view utf8)
{
    auto root = std::make_shared<MenuModel>();
    std::vector<std::shared_ptr<MenuModel>> open{root};
    while (!utf8.empty()) {
        size_t end = utf8.find('\n');
        std::string_view line = Trim(utf8.substr(0, end));
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::string_view keyword = TakeWord(line);
        MenuModel& current = *open.back();
        if (keyword == "separator") {
            current.Append(MenuModel::Separator());
        } else if (keyword == "end" && open.size() > 1) {
            // The root is never popped: an end without an open popup matches no branch and is
            // skipped.
            open.pop_back();
        } else if (keyword == "popup") {
            auto submenu = std::make_shared<MenuModel>();
            current.Append(MenuModel::Submenu(Utf8::ToWide(line, Utf8Policy::Replace), submenu));
            open.push_back(submenu);
        } else if (keyword == "item") {
            std::string_view idText = TakeWord(line);
            int id = 0;
            auto [ptr, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
            // The whole word must be a number: "12a" parses as 12 but stops before the end, so
            // that item is skipped.
            if (error == std::errc() && ptr == idText.data() + idText.size())
                current.Append(MenuModel::Command(id, Utf8::ToWide(line, Utf8Policy::Replace)));
        }
    }
    return std::move(*root);
}

}  // namespace vx::fw
