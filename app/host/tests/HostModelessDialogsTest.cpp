// Modeless dialogs registered through "WIN": set bookkeeping, the hook's lifetime and the
// keyboard navigation a registered dialog gets.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <vector>

#include "host/CVxAVModelessDialogs.h"
#include "GuiTest.h"
#include "HostCore.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A registered window joins a set, and as long as the set has members a hook gives those windows
// dialog keys: Enter presses a button, Escape cancels and Tab moves on. The first tests look at
// the set and the hook, one then sends made-up key events, and two others type through the display
// into shown dialogs. Most use the fixture's own object, but the table entries work on the shared
// one from Get. Windows are deleted directly at the end of a test, because the set must hear of it
// while it still exists.
class ModelessDialogs : public GuiTest {
protected:
    CVxAVModelessDialogs dialogs;
};

TEST_F(ModelessDialogs, TheHookLivesWhileADialogIsRegistered)
{
    auto* first = new wxFrame(nullptr, wxID_ANY, "first");
    auto* second = new wxFrame(nullptr, wxID_ANY, "second");
    EXPECT_EQ(dialogs.RegisterModelessDialog(first), kModelessOK);
    // Registering a window twice is answered with success but adds nothing, so a single
    // unregistration is enough to take it out.
    EXPECT_EQ(dialogs.RegisterModelessDialog(first), kModelessOK);
    EXPECT_EQ(dialogs.Count(), 1u);
    EXPECT_EQ(dialogs.RegisterModelessDialog(second), kModelessOK);
    EXPECT_EQ(dialogs.UnregisterModelessDialog(first), kModelessOK);
    // One window is still registered, so the hook has to stay.
    EXPECT_TRUE(dialogs.IsHooked());
    // The window is no longer in the set, which is reported as an invalid argument and leaves the
    // other registration alone.
    EXPECT_EQ(dialogs.UnregisterModelessDialog(first), kModelessInvalidArgument);
    EXPECT_EQ(dialogs.UnregisterModelessDialog(second), kModelessOK);
    EXPECT_FALSE(dialogs.IsHooked());
    // At once: a pending deletion would reach the set after this fixture is gone.
    delete first;
    delete second;
}

TEST_F(ModelessDialogs, ADestroyedDialogLeavesTheSet)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "gone");
    dialogs.RegisterModelessDialog(frame);
    // No unregistration comes first: the set has to drop the window by itself, or it would keep a
    // dangling pointer and a hook without need.
    delete frame;
    EXPECT_EQ(dialogs.Count(), 0u);
    EXPECT_FALSE(dialogs.IsHooked());
}

// An event made by hand has no sender, so the window and its id are filled in as they would be for
// a real key press.
wxKeyEvent KeyDown(wxWindow* window, int key)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(window);
    event.SetId(window->GetId());
    return event;
}

TEST_F(ModelessDialogs, EscapeAndEnterReachTheRegisteredDialogsButtons)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "properties");
    auto* field = new wxTextCtrl(dialog, wxID_ANY);
    auto* ok = new wxButton(dialog, wxID_OK, "OK");
    dialog->SetDefaultItem(ok);
    int okClicks = 0, cancels = 0;
    // Button events travel up to the dialog, so one binding counts them all. This dialog has no
    // Cancel button, yet Escape must still arrive as a button event with an id other than OK.
    dialog->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { ++(e.GetId() == wxID_OK ? okClicks : cancels); });

    wxKeyEvent unregistered = KeyDown(field, WXK_ESCAPE);
    // The control case: before registration the same key must not produce a cancel.
    field->ProcessWindowEvent(unregistered);
    EXPECT_EQ(cancels, 0);

    dialogs.RegisterModelessDialog(dialog);
    wxKeyEvent escape = KeyDown(field, WXK_ESCAPE);
    wxKeyEvent enter = KeyDown(field, WXK_RETURN);
    field->ProcessWindowEvent(escape);
    field->ProcessWindowEvent(enter);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(okClicks, 1);
    delete dialog;
}

// Keys pressed for real, through the display, into a shown registered dialog.
TEST_F(ModelessDialogs, RealKeysActOnTheFocusedButtonElseTheDialogsDefault)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "properties");
    auto* field = new wxTextCtrl(dialog, wxID_ANY);
    auto* apply = new wxButton(dialog, wxID_APPLY, "Apply");
    auto* ok = new wxButton(dialog, wxID_OK, "OK");
    auto* cancel = new wxButton(dialog, wxID_CANCEL, "Cancel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (wxWindow* control : {static_cast<wxWindow*>(field), static_cast<wxWindow*>(apply), static_cast<wxWindow*>(ok),
                              static_cast<wxWindow*>(cancel)})
        column->Add(control, 0, wxALL, 4);
    dialog->SetSizerAndFit(column);
    ok->SetDefault();
    std::vector<int> clicks;
    dialog->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { clicks.push_back(e.GetId()); });
    dialog->Show();
    dialogs.RegisterModelessDialog(dialog);
    // A window that is not on the screen yet cannot take the typed keys, so the test waits for it.
    PumpUntil([&] { return dialog->IsShownOnScreen(); });
    PointAt(dialog);

    struct Case {
        wxWindow* focus;
        int key;
        int clicked;
    };
    // Enter goes to the focused button, and in a text field to the default one, OK. Escape cancels
    // wherever the focus is.
    const Case cases[] = {
        {apply, WXK_RETURN, wxID_APPLY},
        {cancel, WXK_RETURN, wxID_CANCEL},
        {field, WXK_RETURN, wxID_OK},
        {field, WXK_ESCAPE, wxID_CANCEL},
        {apply, WXK_ESCAPE, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        c.focus->SetFocus();
        // The focus may arrive later than the call that asks for it; a key sent too early would go
        // to the control of the previous case.
        PumpUntil([&] { return wxWindow::FindFocus() == c.focus; });
        clicks.clear();
        wxUIActionSimulator().Char(c.key);
        EXPECT_TRUE(PumpUntil([&] { return !clicks.empty(); })) << c.key << " in " << c.focus->GetLabel();
        // Gives a second, unwanted click time to arrive, so that the comparison proves there was
        // exactly one.
        Pump();
        EXPECT_EQ(clicks, std::vector<int>{c.clicked}) << c.key << " in " << c.focus->GetLabel();
    }
    field->SetFocus();
    PumpUntil([&] { return wxWindow::FindFocus() == field; });
    wxUIActionSimulator().Char(WXK_TAB);
    // Tab order follows the order of creation, in which Apply comes right after the field.
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == apply; })) << "Tab moves on to the next control";
    delete dialog;
}

// A field that takes Enter or Tab for itself gets it, as a control that asks for a key does in a
// dialog of the toolkit.
TEST_F(ModelessDialogs, RealKeysAFieldAsksForStayInTheField)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "properties");
    auto* notes = new wxTextCtrl(dialog, wxID_ANY, "", wxDefaultPosition, wxSize(200, 60), wxTE_MULTILINE);
    // Both fields are multiline and so take Enter, but only this one also asks for Tab.
    auto* table = new wxTextCtrl(dialog, wxID_ANY, "", wxDefaultPosition, wxSize(200, 60),
                                 wxTE_MULTILINE | wxTE_PROCESS_TAB);
    auto* ok = new wxButton(dialog, wxID_OK, "OK");
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* control : {static_cast<wxWindow*>(notes), static_cast<wxWindow*>(table), static_cast<wxWindow*>(ok)})
        column->Add(control, 0, wxALL, 4);
    dialog->SetSizerAndFit(column);
    ok->SetDefault();
    int clicks = 0;
    dialog->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    dialog->Show();
    dialogs.RegisterModelessDialog(dialog);
    PumpUntil([&] { return dialog->IsShownOnScreen(); });
    PointAt(dialog);

    struct Case {
        wxTextCtrl* field;
        int key;
        const char* typed;
    };
    // The text is not cleared between cases. The table field therefore holds the tab of the second
    // case when the third adds its line break, giving "\t\n".
    const Case cases[] = {{notes, WXK_RETURN, "\n"}, {table, WXK_TAB, "\t"}, {table, WXK_RETURN, "\t\n"}};
    for (const Case& c : cases) {
        c.field->SetFocus();
        PumpUntil([&] { return wxWindow::FindFocus() == c.field; });
        wxUIActionSimulator().Char(c.key);
        EXPECT_TRUE(PumpUntil([&] { return c.field->GetValue() == c.typed; })) << c.key;
        Pump();
        // The typed text alone would not show whether the key had also moved the focus.
        EXPECT_EQ(wxWindow::FindFocus(), c.field) << c.key;
    }
    // OK is the default button, so an Enter that had reached the dialog as well would be counted
    // here.
    EXPECT_EQ(clicks, 0);
    delete dialog;
}

TEST_F(ModelessDialogs, TheWinEntriesRegisterAndUnregister)
{
    // Called for its effect: the core must be running before its tables are used.
    HostCore::Started();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "entries");
    // The handle is the window's address in another type, and the entry has to turn it back into
    // the same window.
    auto handle = reinterpret_cast<HWND>(frame);
    VX_ENTRY(gWINHFT, WinAppRegisterModelessDialog_Internal)(handle);
    EXPECT_TRUE(CVxAVModelessDialogs::Get().IsRegistered(frame));
    VX_ENTRY(gWINHFT, WinAppUnRegisterModelessDialog_Internal)(handle);
    EXPECT_FALSE(CVxAVModelessDialogs::Get().IsRegistered(frame));
    delete frame;
}

}  // namespace
