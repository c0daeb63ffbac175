/*
 * Adds content to one page of a PDF document: content stream text, named resources and placed form
 * XObjects. The constructor acquires the page and its content, the destructor releases them, and a
 * page that could not be acquired leaves m_doc null, which the adding methods check first.
 * AddCosForm joins the parts: it picks a free resource name, computes the placement, registers the
 * form and then appends text that draws it by that name. Core errors are caught at these entry
 * points and show up as a false result or a log entry.
 */
#include "CQzContent.h"

#include <charconv>
#include <cstring>

#include "CommonStringIds.h"
#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

// The source name passed along with guarded calls.
constexpr const char* kSource = "Pdf\\CQzContent";

// Content streams need "." as the decimal point whatever the locale.
std::string Fixed(double value, int precision)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision).ptr;
    // The trailing space separates operands, so calls can simply be joined: 0.5 with precision 4
    // gives "0.5000 ".
    return std::string(text, end) + " ";
}

CosObj NullObj() { return QZ_CALL(gCOSHFT, COS_NewNull)(); }

// The four numbers of a box array, put in order (written back when they were not).
ASDoubleRect OrderedBox(CQzCosArray& box)
{
    double v[4];
    for (int i = 0; i < 4; ++i) v[i] = CQzCosObj(box.GetDoc(), box.GetCosObjByIndex(i)).GetNumber();
    // Index 0 pairs with 2 and 1 with 3. A box of 100 0 0 50 becomes 0 0 100 50, and only the
    // swapped pair is written back to the document.
    for (int low : {0, 1}) {
        if (v[low] <= v[low + 2]) continue;
        std::swap(v[low], v[low + 2]);
        box.Put(low, QZ_CALL(gCOSHFT, COS_NewReal)(box.GetDoc(), false, v[low]));
        box.Put(low + 2, QZ_CALL(gCOSHFT, COS_NewReal)(box.GetDoc(), false, v[low + 2]));
    }
    // The array runs left, bottom, right, top, whereas the rectangle takes left, top, right,
    // bottom.
    return ASDoubleRect{v[0], v[3], v[2], v[1]};
}

// The form's matrix; the identity unless it is an array of six numbers.
ASDoubleMatrix FormMatrix(CQzCosDict& form)
{
    ASDoubleMatrix m;
    CQzCosArray array(form.GetDoc(), form.GetKeyCosObj(QzAtom("Matrix"), false));
    if (array.GetType() != kQzCosArray || array.GetLength() != 6) return m;
    double v[6];
    for (int i = 0; i < 6; ++i) {
        CQzCosObj number(form.GetDoc(), array.GetCosObjByIndex(i));
        // One entry that is not a number discards the whole matrix, so a mix of read and default
        // values cannot arise.
        if (number.GetType() != kQzCosInteger && number.GetType() != kQzCosReal) return ASDoubleMatrix();
        v[i] = number.GetNumber();
    }
    return ASDoubleMatrix{v[0], v[1], v[2], v[3], v[4], v[5]};
}

// An existing value is kept, even if it differs from the given name.
void PutNameIfAbsent(CQzCosDict& dict, const char* key, const char* name)
{
    if (!dict.HasKey(QzAtom(key))) dict.AddKey(QzAtom(key), QzAtom(name), false);
}

}  // namespace

CQzContent::CQzContent(PDDoc doc, int pageIndex) : m_doc(doc)
{
    const bool acquired = QZ_GUARDED(kSource, "CQzContent::CQzContent",
                                     [&] { m_page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(doc, pageIndex); });
    if (!acquired) {
        // A null document marks the object as unusable; the adding methods then return without
        // touching the page.
        m_doc = nullptr;
        return;
    }
    QZ_LOG_AND_GO_ON(kSource, "CQzContent::CQzContent", [&] {
        m_pageContent = QZ_CALL(gPageContentHFT, PageContent_Acquire)(m_page, QzGetOwnerIdentity(), doc, pageIndex);
    });
}

CQzContent::~CQzContent()
{
    QZ_LOG_AND_GO_ON(kSource, "CQzContent::~CQzContent", [&] {
        // The content is released before the page because its release call still needs the page.
        // Both checks cover a constructor that got only part of the way.
        if (m_pageContent) QZ_CALL(gPageContentHFT, PageContent_Release)(m_page, QzGetOwnerIdentity());
        if (m_page) QZ_CALL(gPDModelHFT, PDModel_PageRelease)(m_page);
    });
}

// Needs a non-null m_doc, so the public adding methods test it before they get here.
CosDoc CQzContent::GetCosDoc() const { return QZ_CALL(gPDModelHFT, PDModel_DocGetCosDoc)(m_doc); }

CosObj CQzContent::FindResources() const
{
    const CosDoc cosDoc = GetCosDoc();
    CQzCosDict node(cosDoc, QZ_CALL(gPDModelHFT, PDModel_PageGetCosObj)(m_page));
    CosObj resources = node.GetKeyCosObj(QzAtom("Resources"), false);
    // Resources can be inherited, so the search climbs the page tree until a node has them. The
    // limit of 64 steps ends the walk if damaged Parent links form a loop.
    for (int depth = 0; CQzCosObj(cosDoc, resources).IsNull() && depth < 64; ++depth) {
        const CosObj parent = node.GetKeyCosObj(QzAtom("Parent"), false);
        if (CQzCosObj(cosDoc, parent).GetType() != kQzCosDict) break;
        node.SetCosObj(parent);
        resources = node.GetKeyCosObj(QzAtom("Resources"), false);
    }
    return resources;
}

bool CQzContent::AddCosContentString(const char* text, int position)
{
    if (!m_doc || !text) return false;
    const auto length = static_cast<ASInt32>(std::strlen(text));
    // Nothing to add counts as success and leaves the page unchanged.
    if (length == 0) return true;
    ASStream source = nullptr;
    const bool added = QZ_GUARDED(kSource, "CQzContent::AddCosContentString", [&] {
        const CosDoc cosDoc = GetCosDoc();
        source = QZ_CALL(gASHFT, AS_MemStreamOpen)(text, length);
        CQzCosDict dict(cosDoc, false, 1);
        dict.AddKey(QzAtom("Length"), length, false);
        const CosObj stream =
            QZ_CALL(gCOSHFT, COS_NewStream)(cosDoc, true, source, 0, true, dict.GetCosObj(), NullObj(), length);
        // Looks at inherited resources too: an empty dictionary put on the page itself would hide
        // those of its parents.
        if (CQzCosObj(cosDoc, FindResources()).IsNull())
            CQzCosDict(cosDoc, QZ_CALL(gPDModelHFT, PDModel_PageGetCosObj)(m_page))
                .AddKey(QzAtom("Resources"), CQzCosDict(cosDoc, true, 1).GetCosObj());
        AttachContent(stream, position);
    });
    // Declared outside the guarded block so that it is closed even when building or attaching the
    // stream failed. Closing has its own guard, so an error there does not change the result.
    if (source)
        QZ_LOG_AND_GO_ON(kSource, "CQzContent::AddCosContentString", [&] { QZ_CALL(gASHFT, AS_StreamClose)(source); });
    return added;
}

// An existing array is replaced by a new one rather than changed, since other pages may share it.
void CQzContent::AttachContent(CosObj stream, int position)
{
    const CosDoc cosDoc = GetCosDoc();
    CQzCosDict page(cosDoc, QZ_CALL(gPDModelHFT, PDModel_PageGetCosObj)(m_page));
    const Atom contentsKey = QzAtom("Contents");
    const CosObj old = page.GetKeyCosObj(contentsKey, false);
    // Any position other than kQzContentEnd puts the stream in front.
    const bool atEnd = position == kQzContentEnd;
    switch (CQzCosObj(cosDoc, old).GetType()) {
    case kQzCosNull:
        page.AddKey(contentsKey, stream);
        break;
    case kQzCosArray: {
        CQzCosArray oldArray(cosDoc, old);
        CQzCosArray contents(cosDoc, true, oldArray.GetLength() + 1);
        for (int i = 0; i < oldArray.GetLength(); ++i) contents.Put(i, oldArray.GetCosObjByIndex(i));
        contents.Add(atEnd ? contents.GetLength() : 0, stream);
        page.AddKey(contentsKey, contents.GetCosObj());
        break;
    }
    case kQzCosStream: {
        CQzCosArray contents(cosDoc, true, 2);
        // A single stream becomes a two-element array: with A present and S new, that is A S at
        // the end or S A in front.
        contents.Put(0, atEnd ? old : stream);
        contents.Put(1, atEnd ? stream : old);
        page.RemoveKey(contentsKey, true);
        page.AddKey(contentsKey, contents.GetCosObj());
        QZ_CALL(gPDModelHFT, PDModel_PageNotifyContentsChanged)(m_page);
        break;
    }
    default:
        break;
    }
}

void CQzContent::AddCosResource(const char* category, const char* name, CosObj obj)
{
    if (!m_doc) return;
    // A null object is reported and not registered, since a name leading to it would draw nothing.
    if (CQzCosObj(GetCosDoc(), obj).IsNull()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kInvalidImageInserted);
        return;
    }
    QZ_LOG_AND_GO_ON(kSource, "CQzContent::AddCosResource",
               [&] { QZ_CALL(gPDModelHFT, PDModel_PageAddResource)(m_page, category, name, obj); });
}

// Every name in use is skipped, however many there are.
std::string CQzContent::MakeResourceName(const char* prefix, const char* category)
{
    const CosDoc cosDoc = GetCosDoc();
    CQzCosObj resources(cosDoc, FindResources());
    CQzCosDict names(cosDoc, QZ_CALL(gCOSHFT, COS_NewNull)());
    // If there is no dictionary for the category, names stays null and the first candidate is
    // free.
    if (resources.GetType() == kQzCosDict)
        names.SetCosObj(CQzCosDict(cosDoc, resources.GetCosObj()).GetKeyCosObj(QzAtom(category), false));
    const bool hasNames = names.GetType() == kQzCosDict;
    for (int i = 0;; ++i) {
        // Counts up from 0: with VxF0 and VxF1 in use, the result is VxF2.
        std::string name = prefix + std::to_string(i);
        if (!hasNames || !names.HasKey(QzAtom(name.c_str()))) return name;
    }
}

bool CQzContent::AddCosForm(CosObj form, const ASDoubleRect& rect)
{
    if (!m_doc) return false;
    std::string text;
    bool refused = false;
    const bool placed = QZ_GUARDED(kSource, "CQzContent::AddCosForm", [&] {
        refused = CQzCosObj(GetCosDoc(), form).IsNull();
        // Handing on the null form makes AddCosResource report it; the flag then keeps any drawing
        // text from being added.
        if (refused) return AddCosResource("XObject", "", form);
        const std::string name = MakeResourceName("VxF", "XObject");
        // The q at the start of the placement and the Q here enclose the drawing, so the changed
        // matrix does not affect later content.
        text = Placement(form, rect) + "cm /" + name + " Do Q ";
        AddCosResource("XObject", name.c_str(), form);
    });
    // The text is added last, once the name it uses has been passed on for registration.
    return placed && !refused && AddCosContentString(text.c_str(), kQzContentEnd);
}

// The box transformed by the form's matrix is mapped onto the rectangle (the form's own matrix
// is applied by Do).
std::string CQzContent::Placement(CosObj form, const ASDoubleRect& rect)
{
    const CosDoc cosDoc = GetCosDoc();
    CQzCosDict dict(cosDoc, QZ_CALL(gCOSHFT, COS_StreamGetDict)(form));
    CQzCosArray bboxArray(cosDoc, dict.GetKeyCosObj(QzAtom("BBox"), true));
    // Ordered first, because the scaling below needs right above left and top above bottom.
    const ASDoubleRect bbox = OrderedBox(bboxArray);
    PutNameIfAbsent(dict, "Type", "XObject");
    PutNameIfAbsent(dict, "Subtype", "Form");
    const ASDoubleMatrix matrix = FormMatrix(dict);
    ASDoubleRect box;
    QZ_CALL(gASHFT, AS_MatrixTransformRect)(&matrix, &bbox, &box);
    // A box without width or height keeps scale 1, which avoids dividing by zero.
    double sx = 1, sy = 1;
    if (box.right > box.left && box.top > box.bottom) {
        sx = (rect.right - rect.left) / (box.right - box.left);
        sy = (rect.top - rect.bottom) / (box.top - box.bottom);
    }
    // The shift makes up for the scaled corner of the box: for a box from 10 to 210 and a
    // rectangle from 50 to 150, sx is 100 / 200 = 0.5 and tx is 50 - 0.5 * 10 = 45.
    const double tx = rect.left - sx * box.left, ty = rect.bottom - sy * box.bottom;
    return " q " + Fixed(sx, 4) + Fixed(0, 6) + Fixed(0, 6) + Fixed(sy, 4) + Fixed(tx, 6) + Fixed(ty, 6);
}
