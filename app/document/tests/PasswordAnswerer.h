// Answers each password dialog that shows up while it lives with the next of its answers (none:
// Cancel), noting how each dialog asked. What the user does while a dialog waits (whenAsked) comes
// before the answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/weakref.h>

#include "document/CVxAVPasswordDlg.h"

class PasswordAnswerer {
public:
    explicit PasswordAnswerer(std::vector<std::optional<std::wstring>> answers = {},
                              std::function<void()> whenAsked = {});

    int Asked() const { return static_cast<int>(m_encodings.size()); }
    const std::vector<int>& Encodings() const { return m_encodings; }
    const std::vector<std::wstring>& Explanations() const { return m_explanations; }

private:
    void OnTick();

    std::vector<std::optional<std::wstring>> m_answers;
    std::function<void()> m_whenAsked;
    std::vector<int> m_encodings;
    std::vector<std::wstring> m_explanations;
    wxTimer m_timer;
    wxWeakRef<CVxAVPasswordDlg> m_last;
};
