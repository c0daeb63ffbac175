#pragma once

namespace vx::html {

// The clipboard commands the program sends to the page.
enum class HtmlEditCommand { Copy, Cut, Paste, Delete };

}  // namespace vx::html
