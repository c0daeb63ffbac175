/*
 * Changes an image dictionary in place so that its Filter suits the core's encoder, then builds
 * the parameters for that filter. GetFilterParams replaces first and reads Filter afterwards,
 * because the parameters are chosen by the new name. A filter array goes through ArrayParams,
 * which makes one entry per filter, and a single name goes straight to MakeFilterParams. Changes
 * already made to the dictionary stay when a later step fails.
 */
#include "UImageDictUtils.h"

#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "Pdf/QzColorSpace.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "Pdf\\Image Type Classes\\UImageDictUtils";

// The filter the core encodes in place of `filter`, or kNoAtom when it is kept.
Atom Replacement(Atom filter)
{
    // JPEG 2000 data becomes JPEG; the other three become Flate. A filter not listed, such as
    // CCITTFaxDecode, keeps its name.
    static const struct {
        const char* found;
        const char* replacement;
    } kTable[] = {{"JPXDecode", "DCTDecode"},
                  {"LZWDecode", "FlateDecode"},
                  {"JBIG2Decode", "FlateDecode"},
                  {"RunLengthDecode", "FlateDecode"}};
    for (const auto& entry : kTable)
        if (filter == QzAtom(entry.found)) return QzAtom(entry.replacement);
    return kNoAtom;
}

// A replacement name for `filter` in the filter's own document, or the null object.
CosObj ReplacementName(CosObj filter)
{
    // An entry that is no name also gives the null object, which the caller takes as a sign to
    // leave the entry alone.
    if (QZ_CALL(gCOSHFT, COS_ObjGetType)(filter) != kQzCosName) return QZ_CALL(gCOSHFT, COS_NewNull)();
    const Atom replacement = Replacement(QZ_CALL(gCOSHFT, COS_NameValue)(filter));
    if (replacement == kNoAtom) return QZ_CALL(gCOSHFT, COS_NewNull)();
    return QZ_CALL(gCOSHFT, COS_NewName)(QZ_CALL(gCOSHFT, COS_ObjGetDoc)(filter), true, replacement);
}

// Lets the parameters hold their own Width and Height values instead of the objects that belong to
// the image dictionary.
CosObj CopyInItsDocument(CosObj value)
{
    return QZ_CALL(gCOSHFT, COS_ObjCopy)(value, QZ_CALL(gCOSHFT, COS_ObjGetDoc)(value), false);
}

bool IsNull(CosObj obj) { return QZ_CALL(gCOSHFT, COS_ObjGetType)(obj) == kQzCosNull; }

}  // namespace

bool UImageDictUtils::ReplaceUnsupportedFilters(CosObj imageDict)
{
    return QZ_GUARDED(kSource, "UImageDictUtils::ReplaceUnsupportedFilters", [&] {
        const Atom filterKey = QzAtom("Filter");
        const CosObj filter = QZ_CALL(gCOSHFT, COS_DictGet)(imageDict, filterKey);
        switch (QZ_CALL(gCOSHFT, COS_ObjGetType)(filter)) {
        case kQzCosArray: {
            if (QZ_CALL(gCOSHFT, COS_ArrayLength)(filter) == 0) return;
            const CosObj name = ReplacementName(QZ_CALL(gCOSHFT, COS_ArrayGet)(filter, 0));
            // Changes the array itself, so the dictionary entry need not be put again. With the
            // trimming below, [LZWDecode DCTDecode] ends as [FlateDecode]; an empty array was left
            // as it is.
            if (!IsNull(name)) QZ_CALL(gCOSHFT, COS_ArrayPut)(filter, 0, name);
            while (QZ_CALL(gCOSHFT, COS_ArrayLength)(filter) > 1) QZ_CALL(gCOSHFT, COS_ArrayRemoveAt)(filter, 1);
            return;
        }
        case kQzCosName: {
            const CosObj name = ReplacementName(filter);
            if (!IsNull(name)) QZ_CALL(gCOSHFT, COS_DictPut)(imageDict, filterKey, name);
            return;
        }
        default:
            return;
        }
    });
}

CosObj UImageDictUtils::GetFilterParams(CQzCosDict& imageDict)
{
    // The result is not checked: after a failure the parameters are built for whatever filter the
    // dictionary then holds.
    ReplaceUnsupportedFilters(imageDict.GetCosObj());
    CosObj params;
    QZ_LOG_AND_GO_ON(kSource, "UImageDictUtils::GetFilterParams", [&] {
        // Set before the first step that can fail, so a failure further down still returns a
        // proper null object.
        params = QZ_CALL(gCOSHFT, COS_NewNull)();
        CQzCosObj filter(imageDict.GetDoc(), imageDict.GetKeyCosObj(QzAtom("Filter"), false));
        if (filter.GetType() == kQzCosArray) params = ArrayParams(imageDict, filter.GetCosObj());
        if (filter.GetType() == kQzCosName) params = MakeFilterParams(imageDict, filter.GetName());
    });
    return params;
}

// Parameters built from the old ones where those serve, else from the image dictionary. Flate
// parameters always come from the image, whose old decoding parameters no longer apply.
CosObj UImageDictUtils::ArrayParams(CQzCosDict& imageDict, CosObj filters)
{
    const CosDoc doc = imageDict.GetDoc();
    CQzCosArray filterArray(doc, filters);
    const int count = filterArray.GetLength();
    CQzCosArray params(doc, false, count);
    // Fetched before the loop, since making Flate parameters removes DecodeParms from the image
    // dictionary.
    const CosObj oldParams = imageDict.GetKeyCosObj(QzAtom("DecodeParms"), false);
    for (int i = 0; i < count; ++i) {
        const Atom filter = CQzCosObj(doc, filterArray.GetCosObjByIndex(i)).GetName();
        CosObj old = QZ_CALL(gCOSHFT, COS_NewNull)();
        // The fetch has a guard of its own, so a failure here costs only the old parameters of
        // this filter; old stays null and the image's entries are used.
        if (!IsNull(oldParams) && filter != QzAtom("FlateDecode"))
            QZ_LOG_AND_GO_ON(kSource, "UImageDictUtils::GetFilterParams",
                       [&] { old = QZ_CALL(gCOSHFT, COS_ArrayGet)(oldParams, i); });
        CosObj made = QZ_CALL(gCOSHFT, COS_NewNull)();
        // A flag is needed because the null object is a valid result for a filter without
        // parameters, and testing made would build such a filter twice.
        bool built = false;
        if (!IsNull(old)) {
            try {
                CQzCosDict oldDict(doc, old);
                // Old DCT parameters usually carry ColorTransform but no Width or Height, so
                // DCTParams throws for them and the image supplies the size.
                made = MakeFilterParams(oldDict, filter);
                built = true;
            } catch (QzStepFailure) {
                // Old parameters that give none: made from the image's own entries below.
            }
        }
        if (!built) made = MakeFilterParams(imageDict, filter);
        params.Put(i, made);
    }
    return params.GetCosObj();
}

CosObj UImageDictUtils::MakeFilterParams(CQzCosDict& source, Atom filter)
{
    if (filter == QzAtom("DCTDecode")) return DCTParams(source);
    if (filter == QzAtom("CCITTFaxDecode")) return CCITTParams(source);
    // Removes DecodeParms from the source as a side effect. A Predictor left there would be
    // applied when reading data that was encoded without one.
    if (filter == QzAtom("FlateDecode") && source.GetType() == kQzCosDict)
        source.RemoveKey(QzAtom("DecodeParms"), false);
    return QZ_CALL(gCOSHFT, COS_NewNull)();
}

CosObj UImageDictUtils::DCTParams(CQzCosDict& source)
{
    // Both sizes are required, and a missing one throws before anything is built. A 640 by 480
    // DeviceRGB image gives Columns 640, Rows 480 and Colors 3; without a ColorSpace it counts as
    // grey and Colors is 1.
    const CosObj width = source.GetKeyCosObj(QzAtom("Width"), true);
    const CosObj height = source.GetKeyCosObj(QzAtom("Height"), true);
    const int colors = QzGetColorComponents(QzGetImageColorSpaceKind(source), source);
    CQzCosDict params(source.GetDoc(), false, 3);
    params.AddKey(QzAtom("Columns"), CopyInItsDocument(width));
    params.AddKey(QzAtom("Rows"), CopyInItsDocument(height));
    params.AddKey(QzAtom("Colors"), colors, false);
    return params.GetCosObj();
}

CosObj UImageDictUtils::CCITTParams(CQzCosDict& source)
{
    CQzCosDict params(source.GetDoc(), false, 3);
    CQzCosDict from(source.GetDoc(), source.GetKeyCosObj(QzAtom("DecodeParms"), false));
    // The source may be an image dictionary, with the values under DecodeParms, or an old
    // parameter dictionary handed over by ArrayParams, which holds them directly. In the second
    // case the source itself is read.
    if (from.IsNull() && source.GetType() == kQzCosDict) from.Assign(source);
    if (from.GetType() != kQzCosDict) return params.GetCosObj();
    for (const char* key : {"Columns", "Rows", "K", "EncodedByteAlign", "EndOfBlock", "EndOfLine"}) {
        const CosObj value = from.GetKeyCosObj(QzAtom(key), false);
        // Absent keys are left out, so the filter's defaults apply to them. A source with none of
        // these keys gives an empty dictionary, not the null object.
        if (!IsNull(value)) params.AddKey(QzAtom(key), value);
    }
    return params.GetCosObj();
}
