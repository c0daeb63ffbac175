// Gives a window's drawing area a window of its own on the display server.
//
// The toolkit draws child windows that have none as part of their top-level window: every
// repaint of such a child draws each container around it first (their backgrounds, borders and
// tabs). A window that repaints often and covers its whole area, such as a document's page
// canvas, is drawn alone once it has its own.
#pragma once

class wxWindow;

namespace vx::fw {

// Called when the window is realised, before its first frame: the drawing area gets its own
// window at once, when it has none. Does nothing where the toolkit offers no such window.
void GiveNativeWindow(wxWindow& window);
// Called as the window paints: a drawing area still without a native window (one realised before
// it could be given one) gets one right after the paint.
void KeepNativeWindow(wxWindow& window);

}  // namespace vx::fw
