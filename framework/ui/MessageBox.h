// The message box behind the program's alerts: a text, an icon and one of the classic button
// sets, made of the toolkit's own buttons (their texts and access keys); returns the classic
// result ids. Escape answers Cancel (or OK when that is the only button); the default button
// takes Enter.
#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

namespace vx::fw {

class MessageBox {
public:
    enum Style : unsigned {
        Ok = 0x0,
        OkCancel = 0x1,
        AbortRetryIgnore = 0x2,
        YesNoCancel = 0x3,
        YesNo = 0x4,
        RetryCancel = 0x5,
        IconError = 0x10,
        IconQuestion = 0x20,
        IconWarning = 0x30,
        IconInformation = 0x40,
        DefaultButton2 = 0x100,
        DefaultButton3 = 0x200,
    };
    enum ResultId { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

    static int Show(wxWindow* parent, const std::wstring& text, const std::wstring& caption, unsigned style);

    // The buttons of a style's set, left to right; the id Escape answers (0: Escape does nothing).
    static std::vector<int> Buttons(unsigned style);
    static int EscapeAnswer(unsigned style);
};

}  // namespace vx::fw
