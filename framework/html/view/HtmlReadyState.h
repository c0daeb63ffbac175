#pragma once

namespace vx::html {

// How far the view has got with its current page.
enum class HtmlReadyState { Uninitialized, Loading, Complete };

}  // namespace vx::html
