// The colour space of an image as one number, its components, and the library's colour conversions.
#pragma once

#include <cstdint>

class CQzCosObj;
class CQzCosDict;
class CQzCosStream;

enum QzColorSpaceKind {
    kQzDeviceGray = 0,
    kQzDeviceRGB = 1,
    kQzDeviceCMYK = 2,
    kQzIndexedRGB = 3,
    kQzIndexedLab = 4,
    kQzIndexedCMYK = 5,
    kQzCalGray = 6,
    kQzCalRGB = 7,
    kQzIndexedCalRGB = 8,
    kQzLab = 9,
    kQzICCGray = 10,
    kQzICCRGB = 11,
    kQzICCLab = 12,
    kQzICCCMYK = 13,
    kQzIndexedICCRGB = 14,
    kQzIndexedICCLab = 15,
    kQzIndexedICCCMYK = 16,
    kQzDeviceN = 17,
    kQzIndexedDeviceN = 18,
    kQzSeparation = 19,
    kQzPattern = 20,
    kQzIndexedGray = 22,
    kQzUnknownColorSpace = 23,
};

// An unsupported form reports message 18026 and throws a QzStepFailure.
QzColorSpaceKind QzGetColorSpaceKind(CQzCosObj& colorSpace);
// kQzDeviceGray without a readable "ColorSpace"; classification failures pass to the caller.
QzColorSpaceKind QzGetImageColorSpaceKind(CQzCosDict& imageDict);
int QzGetColorComponents(int kind, CQzCosDict& imageDict);
// True when the profile header names the Lab colour space.
bool QzIsLabProfile(CQzCosStream& profile);

// c, m, y, k from 0 to 255; red in bits 0-7, green 8-15, blue 16-23.
uint32_t QzCMYKToRGB(double c, double m, double y, double k);
// In place between red, green, blue and hue, saturation, lightness, each a byte.
void RGBToHSL(unsigned char* pixel);
void HSLToRGB(unsigned char* pixel);
