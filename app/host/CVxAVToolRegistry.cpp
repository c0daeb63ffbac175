#include "CVxAVToolRegistry.h"

#include "HostErrors.h"
#include "TypedRecordList.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"

namespace {

Atom TypeOfTool(AVTool tool)
{
    return tool->GetType(tool);
}

}  // namespace

bool CVxAVToolRegistry::RegisterTool(AVTool tool)
{
    if (!tool || tool->size != sizeof(AVToolRecord) || !tool->GetType)
        HostRaise(kVxErrBadRecord, "CVxAVApp", __LINE__, "CVxAVApp::RegisterTool");
    vx::host::InsertShadowing(m_tools, tool, TypeOfTool);
    return true;
}

AVTool CVxAVToolRegistry::ToolAt(int index) const
{
    return static_cast<AVTool>(m_tools.ElementAt(index));
}

AVTool CVxAVToolRegistry::GetToolByType(Atom type) const
{
    return vx::host::FindByType<AVToolRecord>(m_tools, type, TypeOfTool);
}

AVTool CVxAVToolRegistry::GetDefaultTool() const
{
    return m_tools.GetSize() > 0 ? ToolAt(0) : nullptr;
}

void CVxAVToolRegistry::CallExitProcedures() const
{
    // Each on its own: a tool that fails as it exits must not keep the others, and the plug-ins'
    // unload after them, from their turn.
    for (int i = 0; i < m_tools.GetSize(); ++i)
        if (AVTool tool = ToolAt(i); tool->Exit)
            QZ_LOG_AND_GO_ON("CVxAVApp", "CVxAVApp::ExitInstance", [tool] { tool->Exit(tool); });
}
