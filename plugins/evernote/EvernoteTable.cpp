#include "EvernoteTable.h"

#include "EvernoteStrings.h"
#include "EvernoteTool.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

namespace {

// The plug-in's resources are current while a caller from outside is inside it.
template <class Send>
void InPlugIn(Send send)
{
    vx::fw::ModuleStateScope scope(&vx::fw::ResourceRegistry::Module(kEvernoteModuleName));
    send();
}

}  // namespace

void EvernoteSendTextProc() { InPlugIn(&EvernoteSendText); }
void EvernoteSendImageProc() { InPlugIn(&EvernoteSendImage); }
void EvernoteSendPDFProc() { InPlugIn(&EvernoteSendPDF); }
ASBool EvernoteIsAvailable() { return !EvernoteScriptPath().empty(); }
void EvernoteSendObjectProc() { InPlugIn(&EvernoteSendObject); }
