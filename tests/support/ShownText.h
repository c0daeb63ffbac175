// The text the toolkit shows in a label, as the screen has it: "&" and "_" as they stand, the
// mark of a mnemonic taken out. A label given its text as a mnemonic label loses its "&"s here.
#pragma once

#include <string>

#include <wx/stattext.h>

namespace vxtest {

std::string ShownText(const wxStaticText& label);

}  // namespace vxtest
