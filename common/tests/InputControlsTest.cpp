// The input boxes and small controls in real windows, driven by synthetic typing and clicks.
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "GUI/CQzDecimalNumberValidationCtrl.h"
#include "GUI/CQzDlgColorPicker.h"
#include "GUI/CQzHelpIconTooltipCtrl.h"
#include "GUI/CQzPDFPasswordEdit.h"
#include "GUI/CQzProfileNameValidationCtrl.h"
#include "GUI/QzPasswordEncoders.h"
#include "GuiTest.h"
#include "ScratchFolder.h"
#include "ScratchRegistry.h"
#include "RecordingGuiHost.h"
#include "Utf8.h"
#include "Registry/QzPreferenceText.h"
#include "Utilities/QzModuleStrings.h"
#include "Converters/QzText.h"
#include "ui/ColourPalettePopup.h"
#include "ui/EditBalloon.h"

namespace {

using Balloon = std::pair<int, int>;

// Puts a recorder in place of the virtual ShowBalloon of the control under test. No balloon comes
// up; the title and text ids land in `balloons` in the order they were asked for, so a test can
// compare numbers instead of windows.
template <class Box>
class RecordingBox : public Box {
public:
    using Box::Box;
    std::vector<Balloon> balloons;

protected:
    void ShowBalloon(int titleId, int textId) override { balloons.emplace_back(titleId, textId); }
};

// Stand-ins for the document subsystem's encoders: kind 1 one byte a character, kind 2 UTF-8.
int EncodeForTest(const wchar_t* text, void* buffer, int size, int kind)
{
    // Works in two steps: a null buffer asks for the size in bytes, a real one is filled. A kind
    // other than 1 and 2, or text that strict UTF-8 cannot hold, gives -1 in both steps.
    std::string bytes;
    if (kind == 1)
        for (const wchar_t* c = text; *c; ++c) bytes += static_cast<char>(*c);
    else if (kind != 2 || !vx::Utf8::Encode(text, vx::Utf8Policy::Strict, bytes))
        return -1;
    if (!buffer) return static_cast<int>(bytes.size());
    // Cuts to the room given and writes no terminator, so the caller has to add the zero. A cut
    // may also fall inside a UTF-8 sequence.
    const int count = std::min<int>(size, bytes.size());
    std::memcpy(buffer, bytes.data(), count);
    return count;
}

int DecodeForTest(const unsigned char* bytes, wchar_t* buffer, int count, int kind)
{
    // The kind plays no part here: the bytes are read as UTF-8 whatever it says. As no length
    // comes in, they must end in a zero.
    std::wstring text;
    if (!vx::Utf8::Decode(reinterpret_cast<const char*>(bytes), vx::Utf8Policy::Strict, text)) return -1;
    if (!buffer) return static_cast<int>(text.size());
    const int written = std::min<int>(count, text.size());
    std::wmemcpy(buffer, text.data(), written);
    return written;
}

// Gives each test a shown frame of its own. The controls are made with plain `new` because the
// frame, as their parent, deletes them.
class InputControlsTest : public GuiTest {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "input", wxPoint(40, 40), wxSize(500, 300));
        frame->Show();
        Pump();
    }
    void TearDown() override
    {
        // Destroy on a frame only marks it for deletion, so the events are pumped once more to let
        // it go before the next test. `m_host` is still alive at this point.
        frame->Destroy();
        Pump();
    }
    // Types the text into the box as the keyboard would.
    static void Type(wxTextCtrl* box, const char* text)
    {
        PointAt(box);
        // Synthetic keys go to whichever window has the focus, so the box must have it before the
        // first key is sent. The box is not emptied: new text joins what is there.
        box->SetFocus();
        Pump();
        wxUIActionSimulator().Text(text);
        Pump();
    }

    // Its alerts add up over one test, which is why the tests index them or check their number.
    RecordingGuiHost m_host;
    wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(InputControlsTest, ADecimalBoxTakesBackAnExtraDecimalPlace)
{
    auto* box = new RecordingBox<CQzDecimalNumberValidationCtrl>(frame);
    box->SetShowBalloons(true);
    // With invalid text not kept, the third decimal place is taken back as soon as it is typed:
    // "1.234" ends as "1.23", with one balloon.
    box->SetKeepInvalidText(false);
    int changes = 0;
    // Text events are command events and travel up to the parent, so the counter on the frame
    // shows that the box lets them through.
    frame->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++changes; });
    Type(box, "1.234");
    ASSERT_TRUE(PumpUntil([&] { return !box->balloons.empty(); }));
    EXPECT_EQ(box->GetValue(), "1.23");
    EXPECT_DOUBLE_EQ(box->GetNumber(), 1.23);
    EXPECT_TRUE(box->IsNumberValid());
    EXPECT_EQ(box->balloons, (std::vector<Balloon>{{18080, 18207}}));
    EXPECT_GT(changes, 0);
}

TEST_F(InputControlsTest, ADecimalBoxRefusesLettersAndNumbersOutsideItsInterval)
{
    auto* box = new RecordingBox<CQzDecimalNumberValidationCtrl>(frame);
    // The box is left at its defaults: the letter stays in the text, no balloon is asked for, and
    // the alert comes only with ValidateText.
    Type(box, "12a");
    EXPECT_FALSE(box->IsNumberValid());
    EXPECT_TRUE(box->balloons.empty());
    EXPECT_FALSE(box->ValidateText());
    EXPECT_EQ(m_host.Alerts(), (std::vector<std::wstring>{L"The number '12a' is not valid."}));

    box->SetInterval(0, 100);
    // Equal bounds are refused with an alert and leave the interval at 0 to 100, as the message
    // for 150 below shows. The first call raised none, so this alert is the second.
    box->SetInterval(5, 5);
    ASSERT_EQ(m_host.Alerts().size(), 2u);
    EXPECT_NE(m_host.Alerts()[1].find(L"The Max value must be bigger than the Min value"), std::wstring::npos);
    // Without this the typed text would join the "12a" still in the box.
    box->Clear();
    Type(box, "150");
    EXPECT_FALSE(box->ValidateText());
    ASSERT_EQ(m_host.Alerts().size(), 3u);
    EXPECT_EQ(m_host.Alerts()[2], L"The number '150.00' must be between 0.00 and 100.00. ");

    EXPECT_FALSE(box->SetNumber(100.5));
    // 42.125 is held exactly in binary, so it is a true tie between 42.12 and 42.13. The expected
    // 42.13 pins rounding away from zero; rounding to even would give 42.12.
    EXPECT_TRUE(box->SetNumber(42.125));
    EXPECT_TRUE(box->ValidateText());
    EXPECT_EQ(box->GetValue(), "42.13");

    // The places allowed while typing do not change what an accepted number keeps.
    box->SetDecimals(0);
    EXPECT_TRUE(box->SetNumber(2.375));
    EXPECT_TRUE(box->ValidateText());
    EXPECT_EQ(box->GetValue(), "2.38");
    EXPECT_DOUBLE_EQ(box->GetNumber(), 2.38);
}

TEST_F(InputControlsTest, AProfileNameLosesLeadingBlanksAndMayNotRepeatAName)
{
    auto* box = new RecordingBox<CQzProfileNameValidationCtrl>(frame);
    box->SetExistingNames({"Work"});
    box->SetErrorText("Choose another name.");
    // Two things happen in turn: the blanks are dropped with the first balloon, then the text
    // grows to "Work", which is taken, and brings the last one. Only the two ends of the list are
    // checked, not how many balloons lie between.
    Type(box, "  Work");
    EXPECT_EQ(box->GetValue(), "Work");
    EXPECT_EQ(box->balloons.front(), Balloon(18182, 18181));
    EXPECT_EQ(box->balloons.back(), Balloon(18192, 18193));
    EXPECT_FALSE(box->IsValid());
    EXPECT_FALSE(box->CheckName());
    // IsValid and CheckName were both called by now, yet there is exactly one alert.
    EXPECT_EQ(m_host.Alerts(), (std::vector<std::wstring>{L"Choose another name."}));

    // ChangeValue sets the text without sending a text event. The trailing blank is gone once
    // CheckName has accepted the name.
    box->ChangeValue("Home ");
    EXPECT_TRUE(box->CheckName());
    EXPECT_EQ(box->GetValue(), "Home");
}

// A warning balloon shows under its box and leaves the keyboard there: the next keys go on into the
// box and take the balloon away.
TEST_F(InputControlsTest, TypingGoesOnIntoTheBoxWhileItsWarningBalloonShows)
{
    // Hidden balloons are passed over, so a null result means none is on screen, whether it was
    // deleted or just hidden.
    const auto balloonOf = [](wxWindow* box) -> vx::fw::EditBalloon* {
        for (wxWindow* child : box->GetChildren())
            if (auto* balloon = dynamic_cast<vx::fw::EditBalloon*>(child); balloon && balloon->IsShown()) return balloon;
        return nullptr;
    };
    // Uses the controls themselves, not RecordingBox, whose override would keep the real balloon
    // from showing.
    auto* number = new CQzDecimalNumberValidationCtrl(frame);
    number->SetShowBalloons(true);
    number->SetKeepInvalidText(false);
    auto* name = new CQzProfileNameValidationCtrl(frame, wxID_ANY);
    // Moves the second box down so that it does not lie over the first, where Type puts the
    // pointer.
    name->Move(0, 60);
    name->SetShowBalloons(true);

    Type(number, "1a");
    ASSERT_TRUE(PumpUntil([&] { return balloonOf(number) != nullptr; }));
    // Screen coordinates grow downwards, so the balloon's top must be at or below the box's bottom
    // edge.
    EXPECT_GE(balloonOf(number)->GetScreenPosition().y, number->GetScreenRect().GetBottom());
    // Sent directly and not through Type, which would set the focus again and hide a balloon that
    // had taken it. The "a" was taken back, so "1" and "5" make "15".
    wxUIActionSimulator().Text("5");
    EXPECT_TRUE(PumpUntil([&] { return number->GetValue() == "15"; })) << number->GetValue();
    EXPECT_TRUE(PumpUntil([&] { return balloonOf(number) == nullptr; }));

    Type(name, " ");
    ASSERT_TRUE(PumpUntil([&] { return balloonOf(name) != nullptr; }));
    wxUIActionSimulator().Text("Work");
    EXPECT_TRUE(PumpUntil([&] { return name->GetValue() == "Work"; })) << name->GetValue();
}

TEST_F(InputControlsTest, APasswordBoxHandsOutItsTextEncodedAndAlwaysTerminated)
{
    auto* box = new CQzPDFPasswordEdit(frame);
    box->ChangeValue(L"s\u00e9cret");
    unsigned char buffer[5];
    // The filling lets a zero written by GetEncoded be told from one that was there before.
    std::memset(buffer, 'x', sizeof buffer);
    QzSetPasswordEncoders(nullptr, nullptr);
    // Without encoders the call fails, but the buffer still becomes an empty string.
    EXPECT_EQ(box->GetEncoded(buffer, sizeof buffer), -1);
    EXPECT_EQ(buffer[0], 0);

    QzSetPasswordEncoders(&EncodeForTest, &DecodeForTest);
    box->SetEncoding(2);
    // One byte each for s, c, r, e and t and two for the accented letter make 7; the terminator is
    // not counted.
    EXPECT_EQ(box->GetEncodedSize(), 7);
    EXPECT_EQ(box->GetEncoded(buffer, sizeof buffer), 4);
    // Five bytes hold four of the text and the zero. The literal is split because "c" is a hex
    // digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), "s\xc3\xa9" "c");

    unsigned char stored[16] = "plain";
    // False carries the stored bytes into the box, true carries the box's text back. Saving the
    // empty box must overwrite the "p" of "plain" with a zero.
    DDX_PDFPassword(false, *box, stored, sizeof stored);
    EXPECT_EQ(box->GetValue(), "plain");
    box->ChangeValue("");
    DDX_PDFPassword(true, *box, stored, sizeof stored);
    EXPECT_EQ(stored[0], 0);
    // The encoders are set for the whole program, so they are taken out again for the tests that
    // follow.
    QzSetPasswordEncoders(nullptr, nullptr);
}

TEST_F(InputControlsTest, TheColourButtonOffersNoColourAsMinusOne)
{
    auto* picker = new CQzDlgColorPicker(frame);
    picker->Init(CQzDlgColorPicker::kWithNoColor);
    // Red sits in the lowest byte of the value, so 0x0000FF is pure red and not blue.
    picker->SetColorValue(0x0000FF);
    EXPECT_EQ(picker->Colour(), wxColour(255, 0, 0));
    Pump();
    vx::fw::ColourPalettePopup* popup = picker->OpenPalette();
    Pump();
    ASSERT_TRUE(popup->AutomaticButton());
    EXPECT_EQ(popup->AutomaticButton()->GetLabel(), "&No Color");
    EXPECT_EQ(popup->OtherButton()->GetLabel(), "&More Colors...");
    ClickAt(popup->AutomaticButton(), wxPoint(10, 8));
    ASSERT_TRUE(PumpUntil([&] { return picker->GetColorValue() == CQzDlgColorPicker::kNoColor; }));

    // The same button has another label in this mode, so a second picker is needed to see it.
    auto* automatic = new CQzDlgColorPicker(frame);
    automatic->Init(CQzDlgColorPicker::kWithAutomatic);
    popup = automatic->OpenPalette();
    Pump();
    EXPECT_EQ(popup->AutomaticButton()->GetLabel(), "&Automatic");
    popup->Dismiss();
}

// This test program stands for a plug-in: its own translations are not the program's.
TEST_F(InputControlsTest, TheColourButtonsLabelsComeFromTheProgramsTableWhicheverDeliverableMakesIt)
{
    ScratchRegistry registry;
    // The translations load only with a partner marker in this setting; without it the labels
    // would stay English.
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"partner");
    ScratchFolder data;
    data.MoveHere("XDG_DATA_DIRS");
    data.Write("Velox/Zenit/9.0/Lang/DE/VeloxPDF.strings",
               "18170 = &Automatisch\n18171 = &Weitere Farben...\n18172 = &Keine Farbe\n");
    const char* const language = std::getenv("LANG");
    // Copied because the later setenv may invalidate the pointer from getenv. An unset LANG is put
    // back as "C".
    const std::string kept = language ? language : "C";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they must be gone for the German locale
    // to count.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    auto own = std::make_shared<CQzStringTable>();
    // Reuses two of the ids the buttons need, with other words. If a label were looked up in this
    // overlay, "plug-in's" would appear in it.
    own->LoadText("18170 = plug-in's automatic\n18171 = plug-in's more\n");
    QzSetStringOverlay(own);

    auto* picker = new CQzDlgColorPicker(frame);
    picker->Init(CQzDlgColorPicker::kWithNoColor);
    vx::fw::ColourPalettePopup* popup = picker->OpenPalette();
    Pump();
    ASSERT_TRUE(popup->AutomaticButton());
    EXPECT_EQ(popup->AutomaticButton()->GetLabel(), L"&Keine Farbe");
    EXPECT_EQ(popup->OtherButton()->GetLabel(), L"&Weitere Farben...");
    popup->Dismiss();
    auto* automatic = new CQzDlgColorPicker(frame);
    automatic->Init(CQzDlgColorPicker::kWithAutomatic);
    popup = automatic->OpenPalette();
    Pump();
    EXPECT_EQ(popup->AutomaticButton()->GetLabel(), L"&Automatisch");
    popup->Dismiss();

    QzSetStringOverlay(nullptr);
    setenv("LANG", kept.c_str(), 1);
}

TEST_F(InputControlsTest, AHelpIconShowsATooltipOnlyWithATitle)
{
    Cab cabinet = m_host.PreferenceCab();
    // Made while the cabinet has no title yet, so it starts without a tool. The next icon is made
    // after both texts were put in.
    auto* untitled = new CQzHelpIconTooltipCtrl(frame, cabinet);
    EXPECT_FALSE(untitled->HasTool());
    CabPutWideText(cabinet, "kHICToolTipTitle", L"Zoom");
    CabPutWideText(cabinet, "kHICToolTipDescription", L"How far the page is enlarged.");
    auto* titled = new CQzHelpIconTooltipCtrl(frame, cabinet);
    EXPECT_TRUE(titled->HasTool());
    // A title alone is enough; the description may be empty.
    untitled->SetTooltipText("Later", "");
    EXPECT_TRUE(untitled->HasTool());
}

// Finds the tooltip even while it is hidden, which the test needs in order to watch it appear.
vx::fw::RichToolTip* TooltipOf(wxWindow& tool)
{
    for (wxWindow* child : tool.GetChildren())
        if (auto* tooltip = dynamic_cast<vx::fw::RichToolTip*>(child)) return tooltip;
    return nullptr;
}

// The pointer resting on the icon shows its tooltip, and leaving it takes the tooltip away.
TEST_F(InputControlsTest, TheHelpIconsTooltipFollowsTheRealPointer)
{
    auto* icon = new CQzHelpIconTooltipCtrl(frame, nullptr);
    icon->SetTooltipText("Zoom", "How far the page is enlarged.");
    icon->SetSize(100, 100, 16, 16);
    wxUIActionSimulator input;
    // Starts with the pointer off the icon, so that the next move really enters it. The icon
    // covers 16 by 16 pixels from (100, 100), and (8, 8) is its middle.
    input.MouseMove(frame->ClientToScreen(wxPoint(300, 200)));
    Pump();
    vx::fw::RichToolTip* tooltip = TooltipOf(*icon);
    ASSERT_NE(tooltip, nullptr);
    input.MouseMove(icon->ClientToScreen(wxPoint(8, 8)));
    EXPECT_TRUE(PumpUntil([&] { return tooltip->IsShown(); }));
    input.MouseMove(frame->ClientToScreen(wxPoint(300, 200)));
    // Reads the same tooltip object again, so the icon has to hide it on leaving and not delete
    // it.
    EXPECT_TRUE(PumpUntil([&] { return !tooltip->IsShown(); }));
}
