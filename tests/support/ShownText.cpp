#include "ShownText.h"

#include <dlfcn.h>

namespace vxtest {

std::string ShownText(const wxStaticText& label)
{
    // GTK's own call, looked up in the program (which has the toolkit loaded): the build has the
    // toolkit's libraries but not its headers.
    using GetText = const char* (*)(void*);
    static const auto getText = reinterpret_cast<GetText>(dlsym(RTLD_DEFAULT, "gtk_label_get_text"));
    if (!getText || !label.GetHandle()) return "(no toolkit label)";
    const char* text = getText(label.GetHandle());
    return text ? text : "";
}

}  // namespace vxtest
