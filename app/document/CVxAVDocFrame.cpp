/*
 * Turns a change of the active tab into host notifications, finding the document through the
 * frame's view; a frame whose view shows no CVxAVDoc sends nothing.
 */
#include "CVxAVDocFrame.h"

#include "CVxAVDoc.h"
#include "host/HostApplication.h"
#include "tables/AVNotifications.h"
#include "ui/DocumentView.h"

namespace {

// The document of the frame's view; null without a frame or a view.
AVDoc DocumentOf(vx::fw::DocumentFrame* frame)
{
    vx::fw::DocumentView* view = frame ? frame->GetView() : nullptr;
    auto* document = view ? dynamic_cast<CVxAVDoc*>(view->GetDocument()) : nullptr;
    return document ? document->Handle() : nullptr;
}

}  // namespace

void CVxAVDocFrame::OnFrameActivation(bool activating, vx::fw::DocumentFrame* activated,
                                      vx::fw::DocumentFrame* deactivated)
{
    HostApplication& app = TheHostApplication();
    if (activating) {
        if (AVDoc document = DocumentOf(activated)) {
            // The change of front document goes out first, so whoever hears the activation can
            // rely on the change having been announced.
            app.BroadcastNotification(FrontDocDidChange_Selector, document);
            app.BroadcastNotification(AVDocActivated_Selector, document);
        }
    } else if (AVDoc document = DocumentOf(deactivated)) {
        app.BroadcastNotification(AVDocDeactivated_Selector, document);
    }
}
