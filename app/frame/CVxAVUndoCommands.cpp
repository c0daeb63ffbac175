/*
 * Puts the undo and redo buttons into the ribbon and carries out their commands. The buttons are
 * registered under their command ids, and those ids later find each copy of a button, both to hand
 * one to the undo managers for filling and to read back how many sections the user picked. Running
 * a command and updating its state both rely on the counts of the front document's undo manager.
 * The finder given to the undo managers keeps a bare pointer to the bar, so it has to be
 * disconnected with null before the bar is destroyed.
 */
#include "CVxAVUndoCommands.h"

#include <algorithm>
#include <memory>

#include "CVxAVFrontUndo.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVRibbonRedoButton.h"
#include "document/CVxAVUndoManager.h"
#include "host/HostApplication.h"
#include "Cos/CQzCosObj.h"
#include "GUI/QzHostServices.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

constexpr int kUndoImages = 742;
// The image index the buttons are made with, before their image is copied in.
constexpr int kNoImageYet = 9999;

void AddButton(CVxAVRibbonBar& bar, const char* name, std::unique_ptr<vx::ribbon::RibbonUndoButton> button,
               const vx::ribbon::RibbonImageList& images, int image)
{
    button->SetDefaultCommand(true);
    // The button belongs to the bar after the move, so its image is set through the returned
    // record; without a record there is nothing to set.
    CVxAVElementResource* record =
        bar.AddHiddenElement(TheHostApplication().ribbonCategoryAtoms[0], QzAtom(name), std::move(button));
    if (record) CVxAVRibbonImages::SetElementImage(*record->element, images, image, false, bar);
}

// How many sections the user chose in the list of the button that sent the command (the
// toolbar's copy or the button itself).
int ChosenSections(const CVxAVRibbonBar& bar, int command)
{
    // Starting at one makes a plain click count as one section. Copies the user did not touch
    // cannot lower the result: reported numbers 0 and 3 give 3, and 0 and 0 give 1.
    int chosen = 1;
    for (vx::ribbon::RibbonElement* element : bar.GetElementsByID(static_cast<std::uint32_t>(command)))
        if (auto* button = dynamic_cast<vx::ribbon::RibbonUndoButton*>(element))
            chosen = std::max(chosen, button->GetActionNumber());
    return chosen;
}

}  // namespace

void CVxAVUndoCommands::AddButtons(CVxAVRibbonBar& bar)
{
    const vx::ribbon::RibbonImageList images = bar.LoadImageList(kUndoImages, CVxAVRibbonImages::kSmall);
    AddButton(bar, "AVRibbon:Undo:Btn",
              std::make_unique<CVxAVRibbonUndoButton>(ProgramCommandIds::kUndo, vx::fw::ModuleState::String(ProgramStringIds::kUndo),
                                                      kNoImageYet),
              images, 0);
    AddButton(bar, "AVRibbon:Redo:Btn",
              std::make_unique<CVxAVRibbonRedoButton>(ProgramCommandIds::kRedo, vx::fw::ModuleState::String(ProgramStringIds::kRedo),
                                                      kNoImageYet),
              images, 1);
}

void CVxAVUndoCommands::ConnectUndoManagers(const CVxAVRibbonBar* bar)
{
    if (!bar) return CVxAVUndoManager::SetButtonFinder(nullptr);
    // The quick-access toolbar's copies come last.
    CVxAVUndoManager::SetButtonFinder([bar](int command) -> vx::ribbon::RibbonUndoButton* {
        // Each match overwrites the one before, so the last copy wins; the result stays null when
        // no element with this id is an undo button.
        vx::ribbon::RibbonUndoButton* found = nullptr;
        for (vx::ribbon::RibbonElement* element : bar->GetElementsByID(static_cast<std::uint32_t>(command)))
            if (auto* button = dynamic_cast<vx::ribbon::RibbonUndoButton*>(element)) found = button;
        return found;
    });
}

void CVxAVUndoCommands::Execute(CVxAVRibbonBar& bar, int command)
{
    // Any command other than kUndo is handled as redo, here and in Update.
    const bool undo = command == ProgramCommandIds::kUndo;
    // The counts are asked for only when a front document exists.
    const bool possible = TheHostApplication().frontDocument &&
                          (undo ? CVxAVFrontUndo::GetUndoCount() : CVxAVFrontUndo::GetRedoCount()) > 0;
    if (!possible) {
        QzAlertNote(
            vx::fw::ModuleState::String(undo ? ProgramStringIds::kNothingToUndo : ProgramStringIds::kNothingToRedo));
        return;
    }
    const int sections = ChosenSections(bar, command);
    if (undo) CVxAVFrontUndo::Undo(sections);
    else CVxAVFrontUndo::Redo(sections);
}

void CVxAVUndoCommands::Update(vx::fw::CommandState& state)
{
    const int count = state.Id() == ProgramCommandIds::kUndo ? CVxAVFrontUndo::GetUndoCount() : CVxAVFrontUndo::GetRedoCount();
    state.Enable(TheHostApplication().frontDocument && count != 0);
}
