// Menus stored as text resources, one entry a line (indentation is free, "#" starts a comment):
//   item <id> <text>     a command
//   separator
//   popup <text>         a submenu, up to its "end"
#pragma once

#include <string_view>

#include "model/MenuModel.h"

namespace vx::fw {

class MenuResource {
public:
    // Unknown lines are skipped; an unclosed popup ends with the text.
    static MenuModel Parse(std::string_view utf8);
};

}  // namespace vx::fw
