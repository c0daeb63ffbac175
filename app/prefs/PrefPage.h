// The base of every page of the Preferences dialog: a child panel that reads its keys into its
// controls once, and, when the dialog applies, checks its fields and writes the keys that
// changed (PrefCabinet). Reading and writing run under the page's guard: a failure is logged
// with the page's source and function, then handed to the core with the page's message
// ("Error during initialization|validation '<panel>' panel"). A page whose reading failed
// stores nothing. See README.md for how a page is written.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "PrefApplicable.h"
#include "PrefCabinet.h"

class PrefPage : public wxPanel, public PrefApplicable {
public:
    static constexpr const char* kPreferences = "kPreferences";

    // The messages the guard hands on when reading or writing the page's keys fails.
    struct GuardTexts {
        const char* initialization;
        const char* validation;
    };

    // `source` names the page's class; `panel` is its English name in the guard messages
    // ("Error during initialization|validation '<panel>' panel").
    PrefPage(wxWindow* parent, const char* source, const char* panel);
    // For a page whose guard messages read otherwise.
    PrefPage(wxWindow* parent, const char* source, const GuardTexts& texts);
    ~PrefPage() override;

    // Lays the controls out and fills them; called once, right after the page is made.
    void InitPage();
    bool ValidateAndProcess() final;
    // Asked before Enter in the page acts as the dialog's OK (the OK button does not ask): false
    // keeps the dialog as it is (a field the page checks as it is left holds a wrong value, and
    // the page has said so).
    virtual bool ReadyForOk() { return true; }
    // Enter on one of the page's own buttons presses that button rather than the dialog's OK.
    virtual bool ButtonsTakeEnter() const { return false; }
    // Runs first in every Apply, before any page writes, and as the page's entry is left:
    // false (the page has said why) stops the Apply or keeps the entry.
    virtual bool PreCheck() { return true; }
    // Runs as the page's entry is left: a field the page checks as it loses the focus is
    // checked now (with its message and correction), since that loss may come only once the
    // page is hidden, or not at all.
    virtual void CheckOnLeaving() {}
    // A field checked as it lost the focus whose check has not run yet (the OK or Apply button
    // took the focus with its press) is checked now: false keeps the dialog as it is.
    bool CheckLeftField();
    // The page has read its values: edits from now on are the user's.
    bool IsInitialised() const { return m_initialised; }

    // The dialog's Apply button takes effect through this.
    void SetApplyEnabler(std::function<void()> enabler) { m_enableApply = std::move(enabler); }
    void EnableParentApply();

    // A check box and the bool key it shows.
    struct CheckKey {
        int id;
        const char* key;
        bool defaultValue;
    };
    // One of a group of radio buttons, in the order of the values they stand for; a help icon
    // (with its tooltip's title and text string ids) beside it when helpId is not 0.
    struct RadioItem {
        int id;
        const char* label;
        int helpId = 0;
        int titleId = 0;
        int textId = 0;
    };

protected:

    // Builds the controls (no preference is read here).
    virtual void CreateControls() = 0;
    virtual void ReadValues(PrefCabinet& prefs) = 0;
    // After reading, also after a failed one: dependent controls.
    virtual void AfterRead() {}
    // A page that shows nothing of a failed read stays uninitialised after one: its edits then
    // enable no Apply.
    virtual bool StopsAtFailedRead() const { return false; }
    // Field checks that show their own message; false refuses before anything is written.
    virtual bool CheckFields() { return true; }
    virtual void WriteValues(PrefCabinet& prefs) = 0;

    // Layout: a labelled group in the page's column; check boxes and rows inside it.
    wxStaticBoxSizer* AddGroup(wxSizer* column, const wxString& label);
    wxCheckBox* AddCheck(wxStaticBoxSizer* group, int id, const wxString& label);
    void AddRow(wxStaticBoxSizer* group, const wxString& label, wxWindow* control);
    void AddRow(wxStaticBoxSizer* group, const wxString& label, wxSizer* control);
    wxCheckBox* Check(int id) const { return static_cast<wxCheckBox*>(FindWindow(id)); }
    // Check boxes kept in keys: read, or compared and written in the table's order.
    void ReadChecks(const PrefCabinet& prefs, std::span<const CheckKey> keys);
    void WriteChecks(PrefCabinet& prefs, std::span<const CheckKey> keys);
    // Also writes a key that is not stored yet.
    void WriteChecksEvenWhenAbsent(PrefCabinet& prefs, std::span<const CheckKey> keys);
    // Writes every box, changed or not, and announces nothing.
    void StoreChecks(PrefCabinet& prefs, std::span<const CheckKey> keys);

    // A help icon with its tooltip's title and text (string ids), placed by the caller.
    wxWindow* MakeHelpIcon(wxWindow* parent, int id, int titleId, int textId);
    // A check box, then a help icon beside it, in the group.
    wxCheckBox* AddCheckWithHelp(wxStaticBoxSizer* group, int id, const wxString& label, int helpId, int titleId,
                                 int textId);

    void AddRadios(wxStaticBoxSizer* group, std::span<const RadioItem> items);
    // The value (index) of the checked button, -1 when none is; checking one unchecks the others.
    int CheckedRadio(std::span<const RadioItem> items) const;
    // A value no button stands for checks the first.
    void CheckRadio(std::span<const RadioItem> items, int value);

    static void AddItems(wxItemContainer* list, std::initializer_list<const char*> items);
    // A list's choice kept as its index: a stored index the list does not have selects nothing,
    // and a list without a selection writes nothing.
    static void Select(wxChoice* list, int index);
    static void PutChoice(PrefCabinet& prefs, const char* key, const wxChoice* list, ASInt32 defaultValue);

    // The page reports to the usage log each time it is shown, under its entry's label, and once
    // as closed when it is first hidden or destroyed.
    void LogShowing();

    // `check` runs as the field loses the focus, once the focus has settled (so its message does
    // not fight the focus change), or earlier when OK or Apply asks for it (CheckLeftField).
    void CheckWhenLeft(wxWindow* field, std::function<bool()> check);

    // Binds a control's change notification to enabling Apply; edits only once initialised.
    void ApplyOnClick(wxCheckBox* control);
    void ApplyOnChoice(wxWindow* control);
    void ApplyOnEdit(wxWindow* control);

private:
    bool Guarded(const std::string& message, const char* function, const std::function<void()>& body);
    void LogClosing();

    const char* m_source;
    std::string m_initializationMessage;
    std::string m_validationMessage;
    bool m_initialised = false;
    bool m_setUpFailed = false;
    bool m_logsShowing = false;
    bool m_closingLogged = false;
    std::function<void()> m_enableApply;
    std::function<bool()> m_leftFieldCheck;
};
