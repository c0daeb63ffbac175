// The kinds of binary resources a module carries besides its string tables.
#pragma once

namespace vx::fw {

enum class ResourceKind { Image, Icon, Cursor, Menu, Rtf, Gif, Data };

}  // namespace vx::fw
