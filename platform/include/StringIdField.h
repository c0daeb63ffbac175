// The id field of a string table line: "<id>", or "<id> <Name>" where the name (a capital, then
// letters and digits) gives the id a constant in the table's generated header.
#pragma once

#include <string_view>

namespace vx {

// False when the field is neither form.
bool ParseStringIdField(std::string_view field, int& id);

}  // namespace vx
