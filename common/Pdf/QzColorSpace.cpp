/*
 * Sorts a PDF colour space into one number of QzColorSpaceKind, derives a component count from
 * that number, and converts single colours between CMYK, RGB and HSL. A colour space given as a
 * name is looked up in a small table. One given as an array is judged by its first element, and
 * ICC-based and indexed spaces are followed into their profile or base space. A form that cannot
 * be read leaves as a step failure, while a readable but unlisted name becomes
 * kQzUnknownColorSpace. The conversions work on plain numbers and need no document.
 */
#include "QzColorSpace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "CommonStringIds.h"
#include "Cos/CQzCosArray.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "Pdf\\QzColorSpace";

struct NamedKind {
    const char* name;
    int kind;
};

// A name outside the list is an ordinary result, not a failure, so callers must be ready for
// kQzUnknownColorSpace as well as for a throw from the array readers.
int KindOf(Atom name, std::initializer_list<NamedKind> kinds)
{
    for (const NamedKind& k : kinds)
        if (name == QzAtom(k.name)) return k.kind;
    return kQzUnknownColorSpace;
}

// The element's name; a step failure when it is not a name.
Atom NameAt(CQzCosArray& array, int index)
{
    CQzCosObj element(array.GetDoc(), array.GetCosObjByIndex(index));
    if (element.GetType() != kQzCosName) QzThrowStep(kQzStepMissingEntry);
    return element.GetName();
}

// An ICC-based space by its profile: the alternate's kind when named, else from N and the header.
int ICCKind(CQzCosArray& space, std::initializer_list<NamedKind> alternates, int n1, int n3, int n3Lab, int n4)
{
    CQzCosStream profile(space.GetDoc(), space.GetCosObjByIndex(1));
    CQzCosDict& dict = *profile.GetDict();
    // An Alternate entry settles the kind alone: N and the profile header are not read then, even
    // when the name is not in the list.
    if (dict.HasKey(QzAtom("Alternate"))) return KindOf(dict.GetKeyName(QzAtom("Alternate"), true), alternates);
    switch (dict.GetKeyInt(QzAtom("N"), true)) {
    case 1: return n1;
    // Three channels can be RGB or Lab, so only this case opens the profile. With one or four
    // channels N is enough.
    case 3: return QzIsLabProfile(profile) ? n3Lab : n3;
    case 4: return n4;
    default: return kQzUnknownColorSpace;
    }
}

// The base space is element 1, either a name or an array of its own. For example, an Indexed array
// over an ICCBased array whose profile has N 4 and no Alternate gives kQzIndexedICCCMYK.
int IndexedKind(CQzCosArray& space)
{
    CQzCosObj base(space.GetDoc(), space.GetCosObjByIndex(1));
    if (base.GetType() == kQzCosName)
        return KindOf(base.GetName(), {{"DeviceRGB", kQzIndexedRGB}, {"Lab", kQzIndexedLab},
                                       {"CalRGB", kQzIndexedCalRGB}, {"DeviceCMYK", kQzIndexedCMYK},
                                       {"DeviceGray", kQzIndexedGray}});
    if (base.GetType() != kQzCosArray) return kQzUnknownColorSpace;
    CQzCosArray baseArray(space.GetDoc(), base.GetCosObj());
    const Atom family = NameAt(baseArray, 0);
    // There is no kind for an indexed space over a one-channel profile, so N 1 is passed as
    // unknown.
    if (family == QzAtom("ICCBased"))
        return ICCKind(baseArray, {{"DeviceRGB", kQzIndexedRGB}, {"DeviceCMYK", kQzIndexedCMYK}},
                       kQzUnknownColorSpace, kQzIndexedICCRGB, kQzIndexedICCLab, kQzIndexedICCCMYK);
    return KindOf(family, {{"DeviceRGB", kQzIndexedRGB}, {"Lab", kQzIndexedLab}, {"CalRGB", kQzIndexedCalRGB},
                           {"DeviceCMYK", kQzIndexedCMYK}, {"DeviceN", kQzIndexedDeviceN}});
}

int ArrayKind(CQzCosArray& space)
{
    const Atom family = NameAt(space, 0);
    if (family == QzAtom("ICCBased"))
        return ICCKind(space,
                       {{"DeviceGray", kQzDeviceGray}, {"DeviceRGB", kQzDeviceRGB}, {"DeviceCMYK", kQzDeviceCMYK}},
                       kQzICCGray, kQzICCRGB, kQzICCLab, kQzICCCMYK);
    if (family == QzAtom("Indexed")) return IndexedKind(space);
    return KindOf(family, {{"CalGray", kQzCalGray}, {"CalRGB", kQzCalRGB}, {"Pattern", kQzPattern},
                           {"Separation", kQzSeparation}, {"DeviceN", kQzDeviceN}, {"Lab", kQzLab}});
}

[[noreturn]] void Unsupported()
{
    QzReportError(&QzErrorLog(), CommonStringIds::kUnsupportedColorSpace);
    QzThrowStep(kQzStepMissingEntry);
}

// Cuts the fraction off. The step through int matters for negative values: converting a negative
// double straight to unsigned char is undefined, while an int wraps modulo 256, so -255 becomes 1.
unsigned char ToByte(double value) { return static_cast<unsigned char>(static_cast<int>(value)); }
// Takes 0 to 1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
unsigned char RoundToByte(double value) { return static_cast<unsigned char>(std::floor(value * 255 + 0.5)); }

// RGB of the corners of the CMYK cube, indexed by the bits c m y k (c highest).
constexpr double kCorners[16][3] = {
    {1, 1, 1},                {0.1373, 0.1216, 0.1255}, {1, 0.9490, 0},          {0.1098, 0.1020, 0},
    {0.9255, 0, 0.5490},      {0.1412, 0, 0},           {0.9294, 0.1098, 0.1412}, {0.1333, 0, 0},
    {0, 0.6784, 0.9373},      {0, 0.0588, 0.1412},      {0, 0.6510, 0.3137},      {0, 0.0745, 0},
    {0.1804, 0.1922, 0.5725}, {0, 0, 0.0078},           {0.2118, 0.2119, 0.2235}, {0, 0, 0},
};

}  // namespace

QzColorSpaceKind QzGetColorSpaceKind(CQzCosObj& colorSpace)
{
    const int type = colorSpace.GetType();
    if (type == kQzCosName)
        return static_cast<QzColorSpaceKind>(KindOf(colorSpace.GetName(), {{"DeviceGray", kQzDeviceGray},
                                                                           {"DeviceRGB", kQzDeviceRGB},
                                                                           {"DeviceCMYK", kQzDeviceCMYK},
                                                                           {"DeviceN", kQzDeviceN}}));
    if (type != kQzCosArray) Unsupported();
    int kind = kQzUnknownColorSpace;
    // The guard only covers reading the array. Unsupported runs after it has returned, so its step
    // failure reaches the caller instead of ending in the guard.
    if (!QZ_GUARDED(kSource, "QzGetColorSpaceKind", [&] {
            CQzCosArray space(colorSpace.GetDoc(), colorSpace.GetCosObj());
            kind = ArrayKind(space);
        }))
        Unsupported();
    return static_cast<QzColorSpaceKind>(kind);
}

QzColorSpaceKind QzGetImageColorSpaceKind(CQzCosDict& imageDict)
{
    // An image without a colour space (a mask) is grey; a failed read is logged by the dictionary.
    CQzCosObj colorSpace(imageDict.GetDoc(), imageDict.GetKeyCosObj(QzAtom("ColorSpace"), false));
    if (colorSpace.IsNull()) return kQzDeviceGray;
    return QzGetColorSpaceKind(colorSpace);
}

int QzGetColorComponents(int kind, CQzCosDict& imageDict)
{
    switch (kind) {
    case kQzDeviceRGB: case kQzCalRGB: case kQzLab: case kQzICCRGB: case kQzICCLab: return 3;
    case kQzDeviceCMYK: case kQzICCCMYK: return 4;
    case kQzPattern: case 21: case kQzIndexedGray: case kQzUnknownColorSpace: return 0;
    // The count is the length of the colorant name array in element 1, so three names give 3. It
    // stays 0 when the array cannot be read.
    case kQzDeviceN: {
        int count = 0;
        QZ_LOG_AND_GO_ON(kSource, "QzGetColorComponents", [&] {
            CQzCosArray space(imageDict.GetDoc(), imageDict.GetKeyCosObj(QzAtom("ColorSpace"), true));
            CQzCosArray names(imageDict.GetDoc(), space.GetCosObjByIndex(1));
            if (names.GetType() == kQzCosArray) count = names.GetLength();
        });
        return count;
    }
    // Greys and separations have one component. So do the indexed kinds that get here, because a
    // sample is a single palette index whatever the base space has.
    default: return 1;
    }
}

bool QzIsLabProfile(CQzCosStream& profile)
{
    char header[16];
    char signature[4] = {};
    profile.OpenStream(kCosStreamDecoded);
    // In an ICC header the data colour space is the four bytes at offset 16, so the first 16 are
    // read only to get past them. A profile too short for both reads is not Lab.
    const bool read = profile.Read(header, 1, sizeof header) == sizeof header &&
                      profile.Read(signature, 1, sizeof signature) == sizeof signature;
    profile.Close();
    return read && std::memcmp(signature, "Lab ", 4) == 0;
}

// Interpolates between the 16 corners of kCorners. Each corner's weight is the product of the ink
// amounts for its set bits and of one minus the amount for the others, so the weights add up to 1.
// Pure cyan (255, 0, 0, 0) gives corner 8 the whole weight: 0, 0.6784 and 0.9373 become 0, 172 and
// 239.
uint32_t QzCMYKToRGB(double c, double m, double y, double k)
{
    const double plain[4] = {c / 255, m / 255, y / 255, k / 255};
    double rgb[3] = {};
    for (int corner = 0; corner < 16; ++corner) {
        double weight = 1;
        for (int channel = 0; channel < 4; ++channel) {
            // Channel 0 (c) tests bit 8 and channel 3 (k) bit 1, matching the order of kCorners;
            // corner 5 is m with k.
            const bool set = corner & (8 >> channel);
            weight *= set ? plain[channel] : 1 - plain[channel];
        }
        for (int i = 0; i < 3; ++i) rgb[i] += weight * kCorners[corner][i];
    }
    return ToByte(rgb[0] * 255) | ToByte(rgb[1] * 255) << 8 | static_cast<uint32_t>(ToByte(rgb[2] * 255)) << 16;
}

void RGBToHSL(unsigned char* pixel)
{
    const double r = pixel[0] / 255.0, g = pixel[1] / 255.0, b = pixel[2] / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double d = max - min, l = (max + min) / 2;
    // A grey has no hue and keeps -1, which ToByte stores as 1. HSLToRGB does not look at the hue
    // when the saturation is 0.
    double h = -1, s = 0;
    if (d != 0) {
        s = l <= 0.5 ? d / (max + min) : d / (2 - max - min);
        // The largest and smallest channels choose the sector, counted in sixths of the circle:
        // yellow 1, green 2, cyan 3, blue 4, magenta 5. Pure red has g == min and comes out as 6,
        // not 0, so its hue byte is 255.
        if (r == max)
            h = g == min ? 5 + (max - b) / d : 1 - (max - g) / d;
        else if (g == max)
            h = b == min ? 1 + (max - r) / d : 3 - (max - b) / d;
        else
            h = r == min ? 3 + (max - g) / d : 5 - (max - r) / d;
        h /= 6;
    }
    pixel[0] = ToByte(h * 255);
    pixel[1] = ToByte(s * 255);
    pixel[2] = ToByte(l * 255);
}

// The bytes lose a little on a round trip: red 255, 0, 0 becomes 255, 255, 127 in HSL and returns
// as 254, 0, 0.
void HSLToRGB(unsigned char* pixel)
{
    const double h = pixel[0] / 255.0, s = pixel[1] / 255.0, l = pixel[2] / 255.0;
    if (s == 0) {
        pixel[0] = pixel[1] = pixel[2] = RoundToByte(l);
        return;
    }
    // m2 is the largest channel of the result and m1 the smallest; the third lies between them, on
    // the rising or falling edge of its sector.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    const double h6 = 6 * h;
    const int sector = static_cast<int>(h6);
    const double f = h6 - sector;
    const double rise = m1 + f * (m2 - m1), fall = m2 - f * (m2 - m1);
    // The seventh row is needed because a hue byte of 255 gives h6 = 6 exactly. It holds plain
    // red, the same colour as the start of sector 0.
    const double sectors[7][3] = {{m2, rise, m1}, {fall, m2, m1}, {m1, m2, rise}, {m1, fall, m2},
                                  {rise, m1, m2}, {m2, m1, fall}, {m2, m1, m1}};
    for (int i = 0; i < 3; ++i) pixel[i] = RoundToByte(sectors[sector][i]);
}
