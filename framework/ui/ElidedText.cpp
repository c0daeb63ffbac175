/*
 * Lets a layout shrink a static text down to 60 DIPs, however long its label.
 */
#include "ui/ElidedText.h"

namespace vx::fw {

namespace {

constexpr int kLeastWidth = 60;

}  // namespace

void ElidedText::KeepNarrow(wxStaticText& text)
{
    text.SetWindowStyleFlag(text.GetWindowStyleFlag() | wxST_NO_AUTORESIZE);
    text.SetMinSize(wxSize(text.FromDIP(kLeastWidth), -1));
}

}  // namespace vx::fw
