// The zoom slider's scale: positions 0..1000 in steps of 10 over zooms 1 % to 6400 %, 100 % in
// the middle (500). Positions outside the range give -1.0, zooms outside 0.01..64 give -10.
#pragma once

double SliderPosToZoom(int position);
int ZoomToSliderPos(double zoom);
