// Sizes and bitmaps drawn for 96 DPI, scaled to the screen's DPI.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// Reads the screen's DPI once; later calls keep the values read.
void InitScreenDpi();
void GetScreenDpi(int& x, int& y);
// These values stand for the screen's from now on (tests show other screens with it).
void SetScreenDpi(int x, int y);
// How many times larger than at 96 DPI images are drawn on the screen, in its pixels (1 when unknown).
double ScreenImageScale();
// Each value becomes value x DPI / 96 (rounded), unless that DPI is 96 or unknown.
void ScaleForDpi(int& width, int& height);
void ScaleForDpi(int& width, int& height, int dpiX, int dpiY);

// The source stretched to the size, or by the factors; a size within one pixel of the
// source's keeps the source's. StretchBitmapToSize writes the factors used when asked.
bool StretchBitmapToSize(wxBitmap& out, const wxBitmap& source, int width, int height, double* factors = nullptr);
bool StretchBitmapByFactors(wxBitmap& out, const wxBitmap& source, double fx, double fy);

// The current module's image resource, used as it is at 96 DPI, stretched otherwise.
bool LoadBitmapSized(wxBitmap& out, int resourceId, int width, int height, double* factors = nullptr);
bool LoadBitmapScaled(wxBitmap& out, int resourceId, double fx, double fy);

// As above, then shown in the dialog's bitmap control itemId; out keeps the bitmap.
bool SetDlgItemBitmapSized(wxBitmap& out, int resourceId, wxWindow* dialog, int itemId, int width, int height);
bool SetDlgItemBitmapScaled(wxBitmap& out, int resourceId, wxWindow* dialog, int itemId, double fx, double fy);
