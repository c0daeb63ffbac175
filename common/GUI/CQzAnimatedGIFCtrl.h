// The dialogs' animated GIF control is the framework's: frames from a GIF resource, each shown
// for its delay (at least 10 ms), drawn at the top-left corner in their own size.
#pragma once

#include "ui/AnimatedGifControl.h"

using CQzAnimatedGIFCtrl = vx::fw::AnimatedGifControl;
