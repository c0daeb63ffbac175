/*
 * Both constructors load the same two list texts from the program's strings, so a button made by
 * default and one made with an id and images read alike.
 */
#include "CVxAVRibbonRedoButton.h"

#include "ProgramStringIds.h"
#include "model/ModuleState.h"

CVxAVRibbonRedoButton::CVxAVRibbonRedoButton()
{
    SetListTexts(vx::fw::ModuleState::String(ProgramStringIds::kRedoOneAction),
                 vx::fw::ModuleState::String(ProgramStringIds::kRedoActions));
}

CVxAVRibbonRedoButton::CVxAVRibbonRedoButton(std::uint32_t id, const std::wstring& text, int smallImage, int largeImage)
    : RibbonCloneable(id, text, smallImage, largeImage)
{
    SetListTexts(vx::fw::ModuleState::String(ProgramStringIds::kRedoOneAction),
                 vx::fw::ModuleState::String(ProgramStringIds::kRedoActions));
}
