/*
 * Turns an alert record into the buttons to show and their places. FromRecord looks up the default
 * texts of the record's button set, updates the record's present flags to match and returns one
 * text per button; Places needs only which buttons are shown, so the dialog can call it without
 * the record.
 */
#include "CVxAlertButtons.h"

#include "ProgramStringIds.h"
#include "Converters/CASText2CT.h"
#include "model/ModuleState.h"

namespace {

struct ButtonField {
    ASBool AVAlertParams::*present;
    ASText AVAlertParams::*text;
};

constexpr ButtonField kFields[CVxAlertButtons::kCount] = {
    {&AVAlertParams::button1Present, &AVAlertParams::button1Text},
    {&AVAlertParams::button2Present, &AVAlertParams::button2Text},
    {&AVAlertParams::button3Present, &AVAlertParams::button3Text},
};

// The default text of each button a set keeps; 0 for a button it clears.
std::array<int, CVxAlertButtons::kCount> DefaultsOf(ASInt16 set)
{
    switch (set) {
    case kAVAlertButtonsOk: return {ProgramStringIds::kAlertOk, 0, 0};
    case kAVAlertButtonsOkCancel: return {ProgramStringIds::kAlertOk, ProgramStringIds::kAlertCancel, 0};
    case kAVAlertButtonsYesNo: return {ProgramStringIds::kAlertYes, ProgramStringIds::kAlertNo, 0};
    case kAVAlertButtonsYesNoCancel:
        return {ProgramStringIds::kAlertYes, ProgramStringIds::kAlertNo, ProgramStringIds::kAlertCancel};
    // An unknown set gives -1 for each button, which is neither cleared nor forced: the record's
    // own present flags and texts decide.
    default: return {-1, -1, -1};
    }
}

}  // namespace

CVxAlertButtons::Texts CVxAlertButtons::FromRecord(AVAlertParams& record)
{
    const std::array<int, kCount> defaults = DefaultsOf(record.buttonSet);
    Texts texts;
    for (int i = 0; i < kCount; ++i) {
        const ButtonField& field = kFields[i];
        if (defaults[i] == 0) {
            record.*field.present = 0;
            record.*field.text = nullptr;
            continue;
        }
        if (defaults[i] > 0) record.*field.present = 1;
        if (!(record.*field.present)) continue;
        if (record.*field.text != nullptr)
            texts[i] = WideTextOf(record.*field.text);
        else if (defaults[i] > 0)
            texts[i] = vx::fw::ModuleState::String(defaults[i]);
    }
    return texts;
}

std::array<int, CVxAlertButtons::kCount> CVxAlertButtons::Places(const std::array<bool, kCount>& shown)
{
    std::array<int, kCount> places{};
    for (int i = 0; i < kCount; ++i) places[i] = shown[i] ? i : -1;
    // A lone first button goes to place 2, the first two buttons to 1 and 2, and buttons 1 and 3
    // also to 1 and 2.
    if (shown[0] && !shown[1] && !shown[2]) places[0] = 2;
    if (shown[0] && shown[1] && !shown[2]) places = {1, 2, -1};
    if (shown[0] && !shown[1] && shown[2]) places[0] = 1;
    return places;
}
