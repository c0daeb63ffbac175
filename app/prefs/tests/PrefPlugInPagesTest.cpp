// The pages over plug-ins of other makers and the printing, conversion and comparison pages, in
// the program's main window over the real core: each page opens with and without its plug-in's
// table (small fake tables with the slots the plug-ins publish), time-stamp servers are
// renumbered and their passwords enciphered, the signature preview is drawn by the core, the
// printing sizes follow the unit, and the keys are stored and announced in their cabinets.
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "prefs/COptionsLayoutFrame.h"
#include "prefs/COptionsOpticalTextFrame.h"
#include "prefs/COptionsTableFrame.h"
#include "prefs/CVxPrefCompareContentDlg.h"
#include "prefs/CVxPrefCreatePDFDlg_Excel.h"
#include "prefs/CVxPrefDigSigDlg.h"
#include "prefs/CVxPrefDlg.h"
#include "prefs/CVxPrefOCRDlg.h"
#include "prefs/CVxPrefPlainTextDlg.h"
#include "prefs/CVxPrefPrintingOptionsDlg.h"
#include "prefs/CVxPrefTimeStampServersDlg.h"
#include "prefs/CVxPrefUnitsAndGridDlg.h"
#include "prefs/CVxTimeStampServerDlg.h"
#include "services/CVxURLHandler.h"
#include "host/HostApplication.h"
#include "prefs/PrefCabinet.h"
#include "PrefDialogSession.h"
#include "prefs/PrefPageTable.h"
#include "prefs/PrefPlugInTables.h"
#include "prefs/PrefWordOptions.h"
#include "prefs/TimeStampPasswordCipher.h"
#include "Converters/CASText2CT.h"
#include "Registry/CQzRegKey.h"
#include "Registry/QzPreferenceText.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Each test runs the preferences dialog the way a user would: it stores starting values, opens
// CVxPrefDlg, changes controls and sends their events, then applies and compares the cabinets and
// the announced keys in s_changed. FakePlugIns exchanges four plug-in tables for its lifetime, so
// it must outlive the dialogs that call through them. The fakes keep their state in static
// members, which SetUp resets along with the recorded alerts. Two alert slots are replaced for the
// whole suite, so messages are recorded or confirmed without waiting for anybody. Tests clear
// s_changed just before an Apply when they want only the keys of that Apply.
std::vector<std::wstring> gParamAlerts;
// ScriptedAlert returns this to the page that asked. SetUp puts it back to 1, the answer with
// which a profile deletion goes ahead.
ASInt32 gAlertAnswer = 1;

// Reached through the AVAlertWithParams slot. It records the message and answers at once, so a
// page that asks something does not block the test.
ASInt32 ScriptedAlert(AVAlertParams* params)
{
    const CASText2CT text(params->message);
    // A message without text is recorded as an empty string, because a std::wstring must not be
    // built from null and the number of alerts still has to be right.
    gParamAlerts.push_back(text.Get() ? text.Get() : L"");
    return gAlertAnswer;
}

// Says yes to each confirmation and records nothing, so tests that count alerts do not see these.
ASBool ConfirmAll(ASText)
{
    return 1;
}

Atom AtomOf(const char* text)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(text);
}

// The signature plug-in: profiles with a name and whether the user made them; a handle is the
// profile's index + 1. Every handle given out is counted until it is released.
struct FakeDigSig {
    // One signature profile as the fake plug-in keeps it. Its place in the vector is its identity,
    // so elements are added at the end and not erased while handles are out.
    struct Profile {
        std::wstring name;
        bool user;
        // Deletion clears this flag and leaves the element where it is; erasing it would shift the
        // profiles behind it and make their handles point to the wrong ones.
        bool stored = true;
    };
    // Table slots hold plain function pointers without an object, so what the functions share has
    // to be static.
    static inline std::vector<Profile> profiles;
    // Handle adds one and Release takes one away. The preview test expects 0 once its dialog is
    // gone.
    static inline int references = 0;
    // With 1 the edit dialog counts as accepted; the 0 set by SetUp works as a cancel.
    static inline int editAnswer = 0;
    static inline std::wstring renameTo;

    // The inverse of Handle. Null must not be passed: the subtraction would wrap round to the
    // largest index.
    static size_t Index(DigSigAppearance a) { return reinterpret_cast<uintptr_t>(a) - 1; }
    static DigSigAppearance Handle(size_t i)
    {
        // Counting here covers handles from New and from Next alike. The 1 added below keeps
        // profile 0 apart from null, which Next returns at the end.
        ++references;
        return reinterpret_cast<DigSigAppearance>(i + 1);
    }
    // The new profile starts unstored, so the enumeration passes over it until Edit accepts it. A
    // cancelled creation therefore leaves no entry in a list filled afterwards.
    static DigSigAppearance New()
    {
        profiles.push_back({L"New profile", true, false});
        return Handle(profiles.size() - 1);
    }
    static void Release(DigSigAppearance) { --references; }
    // The enumerator is a position on the heap; End frees it, so each Begin needs its End.
    static DigSigAppearanceEnum Begin() { return new size_t(0); }
    static void End(DigSigAppearanceEnum e) { delete static_cast<size_t*>(e); }
    // Skips profiles that are not stored and returns a counted handle which the caller must
    // release. With profiles 0 and 2 stored and 1 deleted, the calls give handles 1 and 3, then
    // null.
    static DigSigAppearance Next(DigSigAppearanceEnum e)
    {
        size_t& at = *static_cast<size_t*>(e);
        while (at < profiles.size() && !profiles[at].stored) ++at;
        return at < profiles.size() ? Handle(at++) : nullptr;
    }
    // The pointer leads into the profile's own string. It must not be kept across a rename or a
    // New, since either may move the text.
    static const wchar_t* Name(DigSigAppearance a) { return profiles[Index(a)].name.c_str(); }
    static ASBool IsUser(DigSigAppearance a) { return profiles[Index(a)].user; }
    // Only the flag changes; the caller's handle still counts as a reference and has to be
    // released separately.
    static void Delete(DigSigAppearance a) { profiles[Index(a)].stored = false; }
    static ASInt32 Edit(DigSigAppearance a, ASInt32, const wchar_t*, const wchar_t*)
    {
        // Accepting stores the profile, which is what turns one from New into a listed one. The
        // name changes only if renameTo is set.
        if (editAnswer == 1) {
            profiles[Index(a)].stored = true;
            if (!renameTo.empty()) profiles[Index(a)].name = renameTo;
        }
        return editAnswer;
    }
    // Gives the profile's index as the info and ignores the sizes. RedForm does not read it, so
    // the preview looks the same for each profile.
    static ASBool PreviewInfo(DigSigAppearance a, ASInt32* info, ASInt32, ASInt32, ASInt32)
    {
        *info = static_cast<ASInt32>(Index(a));
        return 1;
    }
};

// The forms plug-in: the widget's appearance is a form filled red over the widget's rectangle.
CosObj RedForm(PDAnnot widget, ASInt32*)
{
    // The widget leads to the document that holds it, and the form's objects are created in that
    // same document.
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(widget);
    const CosDoc doc = VX_ENTRY(gCOSHFT, COS_ObjGetDoc)(dict);
    // PDF operators: set the fill colour to pure red, add a rectangle 100 by 50 from the origin,
    // and fill it. HasRed later looks for this colour.
    const std::string content = "1 0 0 rg 0 0 100 50 re f";
    const ASStream source = VX_ENTRY(gASHFT, AS_MemStreamOpen)(content.data(), static_cast<ASInt32>(content.size()));
    const CosObj formDict = VX_ENTRY(gCOSHFT, COS_NewDict)(doc, 0, 4);
    VX_ENTRY(gCOSHFT, COS_DictPut)(formDict, AtomOf("Type"), VX_ENTRY(gCOSHFT, COS_NewName)(doc, 0, AtomOf("XObject")));
    VX_ENTRY(gCOSHFT, COS_DictPut)(formDict, AtomOf("Subtype"), VX_ENTRY(gCOSHFT, COS_NewName)(doc, 0, AtomOf("Form")));
    const CosObj box = VX_ENTRY(gCOSHFT, COS_NewArray)(doc, 0, 4);
    // Index 2 gets 100, index 3 gets 50 and the others 0, giving the box [0 0 100 50]. It equals
    // the filled rectangle, so nothing of it is clipped.
    for (int i = 0; i < 4; ++i)
        VX_ENTRY(gCOSHFT, COS_ArrayPut)
    (box, i, VX_ENTRY(gCOSHFT, COS_NewInteger)(doc, 0, i == 2 ? 100 : i == 3 ? 50 : 0));
    VX_ENTRY(gCOSHFT, COS_DictPut)(formDict, AtomOf("BBox"), box);
    const CosObj form = VX_ENTRY(gCOSHFT, COS_NewStream)(doc, 1, source, 0, 1, formDict, VX_ENTRY(gCOSHFT, COS_NewNull)(), -1);
    // The source is closed only after the stream object has been made from it.
    VX_ENTRY(gASHFT, AS_StreamClose)(source);
    return form;
}

// The OCR plug-in offers German (7) and English (9).
void FillOcrLanguages(wxWindow* list, ASInt32 selected)
{
    // The window is taken for a wxChoice without a check, so the page must pass exactly that kind
    // of control.
    auto* choice = static_cast<wxChoice*>(list);
    for (const auto& [id, name] : {std::pair{7, "German"}, std::pair{9, "English"}}) {
        // The id travels as the item's client data. The page can then store 7 for German whatever
        // position the item has in the list.
        const int item = choice->Append(name, reinterpret_cast<void*>(static_cast<intptr_t>(id)));
        // An id that is not offered matches no item, and the selection stays as it was.
        if (id == selected) choice->SetSelection(item);
    }
}

// The conversion plug-in: recognition available or not, with French (12) and English (9).
struct FakeExportPdf {
    // Set to 0 by a test to play a plug-in that cannot recognise text. SetUp sets it to 1 again.
    static inline ASInt32 available = 1;
    // French stands first although English is the language a fresh page selects, so a page that
    // simply took the first entry would be noticed.
    static inline ASInt32 languages[2] = {12, 9};
    // Makes Available raise an error. SetUp does not reset this flag; the destructor of
    // FakePlugIns does.
    static inline bool fails = false;
    static void Available(ASInt32* out)
    {
        // The error goes out through the core's own mechanism, the kind the page's guard has to
        // catch.
        if (fails) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "ExportPDF", __LINE__, "GetOCRAvailable");
        *out = available;
    }
    // Must agree with the length of the array, since Languages hands out only a pointer to its
    // start.
    static void Count(ASInt32* out) { *out = 2; }
    static void Languages(ASInt32** out) { *out = languages; }
};

// Turns a function of whatever signature into a table entry. The cast hides a wrong signature from
// the compiler, so each fake must match by hand the type its slot is called with.
template <class Proc>
HFTEntry EntryOf(Proc proc)
{
    return reinterpret_cast<HFTEntry>(proc);
}

// The four tables, in place while the object lives.
class FakePlugIns {
public:
    // Fills its own tables, then remembers the current pointers, and only then installs its own.
    // Saved later, the pointers would be those of this object and would dangle after it.
    FakePlugIns()
    {
        m_digSig[DigSig_AppearanceNew_Slot] = EntryOf(&FakeDigSig::New);
        m_digSig[DigSig_AppearanceRelease_Slot] = EntryOf(&FakeDigSig::Release);
        m_digSig[DigSig_AppearanceEnumBegin_Slot] = EntryOf(&FakeDigSig::Begin);
        m_digSig[DigSig_AppearanceEnumEnd_Slot] = EntryOf(&FakeDigSig::End);
        m_digSig[DigSig_AppearanceEnumNext_Slot] = EntryOf(&FakeDigSig::Next);
        m_digSig[DigSig_AppearanceGetName_Slot] = EntryOf(&FakeDigSig::Name);
        m_digSig[DigSig_AppearanceIsUserDefined_Slot] = EntryOf(&FakeDigSig::IsUser);
        m_digSig[DigSig_AppearanceDelete_Slot] = EntryOf(&FakeDigSig::Delete);
        m_digSig[DigSig_AppearanceEditDialog_Slot] = EntryOf(&FakeDigSig::Edit);
        m_digSig[DigSig_AppearanceGetPreviewInfo_Slot] = EntryOf(&FakeDigSig::PreviewInfo);
        m_acroForm[AcroForm_WidgetAppearanceFromInfo_Slot] = EntryOf(&RedForm);
        m_ocr[OCR_FillLanguageCombo_Slot] = EntryOf(&FillOcrLanguages);
        m_exportPdf[ExportPDF_GetOCRAvailable_Slot] = EntryOf(&FakeExportPdf::Available);
        m_exportPdf[ExportPDF_GetOCRLanguageCount_Slot] = EntryOf(&FakeExportPdf::Count);
        m_exportPdf[ExportPDF_GetOCRLanguages_Slot] = EntryOf(&FakeExportPdf::Languages);
        // The order here is the order the destructor relies on: signatures, forms, OCR, export.
        m_saved = {gDigSigHFT.table, gAcroFormHFT.table, gOCRHFT.table, gExportPDFHFT.table};
        gDigSigHFT.table = m_digSig;
        gAcroFormHFT.table = m_acroForm;
        gOCRHFT.table = m_ocr;
        gExportPDFHFT.table = m_exportPdf;
    }
    // Puts back the four saved pointers, also when WithoutForms has set one to null. Declare the
    // object before the dialog: locals are destroyed in reverse order, so the dialog can still
    // release its handles through these tables.
    ~FakePlugIns()
    {
        gDigSigHFT.table = m_saved[0];
        gAcroFormHFT.table = m_saved[1];
        gOCRHFT.table = m_saved[2];
        gExportPDFHFT.table = m_saved[3];
        FakeExportPdf::fails = false;
    }
    // The forms plug-in alone is missing.
    void WithoutForms() { gAcroFormHFT.table = nullptr; }

private:
    // Slots that are not filled stay null, so a page that starts to use another slot needs a fake
    // for it here. Each array must be longer than the highest slot number written to it.
    HFTEntry m_digSig[25] = {};
    HFTEntry m_acroForm[56] = {};
    HFTEntry m_ocr[3] = {};
    HFTEntry m_exportPdf[10] = {};
    std::vector<HFT> m_saved;
};

// The fixture of the page tests. Its helpers act on controls in two steps, setting the value and
// then sending the event, because wxWidgets does not send one when a program sets a check box,
// radio button or choice.
class PrefPlugInPages : public PrefDialogSession {
protected:
    static void SetUpTestSuite()
    {
        StartSession("vx-prefpages");
        // These entries are written into the table itself and stay for the whole suite, unlike the
        // tables FakePlugIns exchanges as a whole.
        gZevaDoriHFT.table[AVAlertWithParams_Internal_Slot] = EntryOf(&ScriptedAlert);
        gZevaDoriHFT.table[AVAlertConfirmW_Internal_Slot] = EntryOf(&ConfirmAll);
    }

    void SetUp() override
    {
        PrefDialogSession::SetUp();
        gParamAlerts.clear();
        gAlertAnswer = 1;
        s_alerts.clear();
        // One built-in and one user profile, because the page treats them differently. Assigning
        // the list anew also drops what an earlier test added, so the handles start again at 1 and
        // 2.
        FakeDigSig::profiles = {{L"Standard", false}, {L"Mine", true}};
        FakeDigSig::references = 0;
        FakeDigSig::editAnswer = 0;
        FakeDigSig::renameTo.clear();
        FakeExportPdf::available = 1;
    }

    template <class Page>
    static Page& PageOf(CVxPrefDlg& dialog, int number)
    {
        // A failed selection is only noted, since the fatal gtest checks cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(dialog.SelectPage(number)) << number;
        // Page must be the real class behind the number: the cast result is used at once.
        return *dynamic_cast<Page*>(dialog.GetPage(number));
    }

    // The event is processed before the call returns, so its effects can be checked on the next
    // line. The template parameter allows an event class other than wxCommandEvent.
    template <class Event = wxCommandEvent>
    static void Send(wxWindow* control, wxEventType type)
    {
        Event event(type, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }

    // Toggles the box, so the outcome depends on its state before. Tests that need a fixed state
    // must know the stored value.
    static void Click(wxWindow* page, int id)
    {
        auto* box = static_cast<wxCheckBox*>(page->FindWindow(id));
        box->SetValue(!box->GetValue());
        Send(box, wxEVT_CHECKBOX);
    }

    static void ChooseRadio(wxWindow* page, int id)
    {
        auto* radio = static_cast<wxRadioButton*>(page->FindWindow(id));
        radio->SetValue(true);
        Send(radio, wxEVT_RADIOBUTTON);
    }

    // Takes the position in the list, not a stored value. Units work with it because their
    // constants are used as positions.
    static void Choose(wxWindow* page, int id, int index)
    {
        auto* list = static_cast<wxChoice*>(page->FindWindow(id));
        list->SetSelection(index);
        Send(list, wxEVT_CHOICE);
    }

    static void Press(wxWindow* page, int id) { Send(page->FindWindow(id), wxEVT_BUTTON); }

    // A stored server cabinet with a name (and a login when a user is given).
    static Cab Server(const wchar_t* name, const wchar_t* user = nullptr)
    {
        // The new cabinet belongs to the caller, who either puts it into another cabinet or
        // destroys it.
        const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
        CabPutWideText(server, "Name", name);
        CabPutWideText(server, "URL", (std::wstring(L"https://") + name + L".example").c_str());
        if (user) CabPutWideText(server, "UserName", user);
        return server;
    }

    // Stores time stamping on with servers of these names, then opens the dialog on the servers' page.
    static CVxPrefTimeStampServersDlg& OpenServers(CVxPrefDlg& dialog, std::initializer_list<const wchar_t*> names)
    {
        // The servers get the keys "0", "1", "2" in the order of the names. The page's default
        // server is a number in this same count.
        const Cab servers = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
        int key = 0;
        for (const wchar_t* name : names)
            VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(servers, std::to_string(key++).c_str(), Server(name));
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(Prefs().Get(), CVxPrefTimeStampServersDlg::kServersKey, servers);
        // Both values are stored before the dialog opens, so the page finds them when it loads.
        Prefs().StoreBool(CVxPrefTimeStampServersDlg::kUseKey, true);
        dialog.SetStartPage(29);
        Open(dialog);
        return *dynamic_cast<CVxPrefTimeStampServersDlg*>(dialog.GetPage(29));
    }

    // Gives an empty text both for a missing server and for a server without a name, so comparing
    // with a name fails in either case.
    static std::wstring NameAt(Cab servers, const char* key)
    {
        const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(servers, key);
        return server && CabGetWideText(server, "Name") ? CabGetWideText(server, "Name") : L"";
    }

    // Returns the raw enciphered bytes. They may contain zeros, so the string is built from the
    // reported size; a missing password gives an empty string.
    static std::string Block(Cab server)
    {
        ASInt32 size = 0;
        const void* block = VX_ENTRY(gASExtraHFT, ASExtra_CabGetKind10Value)(server, "Password", &size);
        return block ? std::string(static_cast<const char*>(block), static_cast<size_t>(size)) : std::string();
    }

    static std::wstring Decipher(const std::string& block, const std::string& key)
    {
        // The output has the length of the input, so one buffer size fits both.
        std::string plain(block.size(), '\0');
        VX_ENTRY(gCOSHFT, COS_CryptData)(2, key.data(), static_cast<ASInt32>(key.size()), block.data(),
                                         static_cast<ASInt32>(block.size()), plain.data());
        // The plain text is UTF-16 with its closing zero, two bytes, which are checked here and
        // cut off before the conversion.
        EXPECT_TRUE(plain.ends_with(std::string(2, '\0')));
        std::wstring text;
        QzUtf16LEToWide(plain.substr(0, plain.size() - 2), text);
        return text;
    }

    static wxImage Draw(CQzPagePreviewCtrl* preview)
    {
        wxBitmap bitmap(preview->GetClientSize());
        {
            // The inner block ends the drawing context before the conversion, because a bitmap
            // should not be read while it is still selected into one.
            wxMemoryDC dc(bitmap);
            preview->DrawPagePreview(dc);
        }
        return bitmap.ConvertToImage();
    }

    static bool HasRed(const wxImage& image)
    {
        // One pixel is enough. The limits leave room for blended edges: pure red passes, while
        // white fails on its green and blue.
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60) return true;
        return false;
    }
};

}  // namespace

// A refusal is -1. Signs, fractions and trailing letters are refused and so is 99999999999, which
// does not fit an int; leading zeros are dropped, so "007" gives 7.
TEST(PrefPlainTextWidth, OnlyWholeNumbersAboveZeroPass)
{
    for (const auto& [text, width] : std::vector<std::pair<const char*, int>>{
             {"0", -1}, {"-5", -1}, {"+5", -1}, {"12a", -1}, {"1.5", -1}, {"", -1}, {"99999999999", -1},
             {"007", 7}, {"100", 100}})
        EXPECT_EQ(CVxPrefPlainTextDlg::ParseWidth(text), width) << text;
}

TEST_F(PrefPlugInPages, EveryPageOpensWithoutItsPlugInAndTheirPagesStayDisabled)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    for (const PrefPageEntry& entry : PrefPageTable::Entries()) {
        // Entries without an offered condition must open in each installation. The OCR page has
        // such a condition, which is why page 26 is refused below.
        if (!entry.offered) {
            EXPECT_TRUE(dialog.SelectPage(entry.page)) << entry.page;
        }
    }
    EXPECT_FALSE(dialog.SelectPage(26)) << "no OCR entry without its plug-in";

    auto& signatures = PageOf<CVxPrefDigSigDlg>(dialog, 28);
    // Numbers 27 and 28 lead to one and the same page object.
    EXPECT_EQ(&signatures, dialog.GetPage(27));
    EXPECT_TRUE(signatures.Profiles()->IsEmpty());
    for (int id : {CVxPrefDigSigDlg::kNewId, CVxPrefDigSigDlg::kEditId, CVxPrefDigSigDlg::kDeleteId})
        EXPECT_FALSE(signatures.FindWindow(id)->IsEnabled()) << id;
    EXPECT_EQ(signatures.Preview()->document, nullptr);

    auto& optical = PageOf<COptionsOpticalTextFrame>(dialog, 12);
    for (int id : {COptionsOpticalTextFrame::kAllTextId, COptionsOpticalTextFrame::kProblemTextId,
                   COptionsOpticalTextFrame::kUnchangedId, COptionsOpticalTextFrame::kLanguageId})
        EXPECT_FALSE(optical.FindWindow(id)->IsEnabled()) << id;
    // The disabled controls of the recognition page must not write their empty state over stored
    // values, so no OpticalText key may appear after this Apply.
    s_changed.clear();
    EXPECT_TRUE(dialog.Apply());
    for (const std::string& key : s_changed)
        EXPECT_EQ(key.find("OpticalText"), std::string::npos) << key;
}

TEST_F(PrefPlugInPages, TheSignaturePreviewIsAnAppearanceDrawnByTheCore)
{
    // Declared outside the inner block, so the dialog is destroyed first and the references can be
    // counted while the tables are still in place.
    FakePlugIns plugIns;
    {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(27);
        Open(dialog);
        auto& page = *dynamic_cast<CVxPrefDigSigDlg*>(dialog.GetPage(27));
        ASSERT_EQ(page.Profiles()->GetCount(), 2u);
        EXPECT_FALSE(dialog.IsApplyEnabled()) << "opening the page changes nothing";
        page.Profiles()->SetSelection(page.Profiles()->FindString("Standard"));
        Send(page.Profiles(), wxEVT_CHOICE);
        // A built-in profile can only be looked at: the button offers a preview and Delete is
        // disabled.
        EXPECT_EQ(page.FindWindow(CVxPrefDigSigDlg::kEditId)->GetLabel(), "Preview...");
        EXPECT_FALSE(page.FindWindow(CVxPrefDigSigDlg::kDeleteId)->IsEnabled());
        ASSERT_NE(page.Preview()->document, nullptr);
        EXPECT_TRUE(HasRed(Draw(page.Preview())));

        // A new profile cancelled is deleted again; a user profile deleted leaves the other selected.
        Press(&page, CVxPrefDigSigDlg::kNewId);
        // editAnswer is 0 here, so the edit dialog that New opens counts as cancelled. The third
        // profile exists in the fake but must not be stored or listed.
        EXPECT_EQ(page.Profiles()->GetCount(), 2u);
        EXPECT_FALSE(FakeDigSig::profiles.back().stored);
        page.Profiles()->SetSelection(page.Profiles()->FindString("Mine"));
        Send(page.Profiles(), wxEVT_CHOICE);
        EXPECT_EQ(page.FindWindow(CVxPrefDigSigDlg::kEditId)->GetLabel(), "Edit...");
        FakeDigSig::editAnswer = 1;
        FakeDigSig::renameTo = L"A renamed";
        // The accepted edit renames "Mine". The list has to be sorted again, which moves the
        // profile in front of "Standard", and the selection has to follow it.
        Press(&page, CVxPrefDigSigDlg::kEditId);
        EXPECT_EQ(page.Profiles()->GetStringSelection(), "A renamed");
        EXPECT_EQ(page.Profiles()->GetString(0), "A renamed") << "kept sorted";
        Press(&page, CVxPrefDigSigDlg::kDeleteId);
        // The page asks before deleting, and the scripted answer 1 lets it go on.
        ASSERT_EQ(gParamAlerts.size(), 1u);
        EXPECT_NE(gParamAlerts[0].find(L"A renamed"), std::wstring::npos);
        EXPECT_EQ(page.Profiles()->GetCount(), 1u);
        EXPECT_EQ(page.Profiles()->GetStringSelection(), "Standard");
    }
    EXPECT_EQ(FakeDigSig::references, 0) << "every handle is released";

    // Only the forms table goes; the signature table stays, so a preview document is still made
    // but has no appearance to draw.
    plugIns.WithoutForms();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(27);
    Open(dialog);
    auto& page = *dynamic_cast<CVxPrefDigSigDlg*>(dialog.GetPage(27));
    ASSERT_NE(page.Preview()->document, nullptr);
    EXPECT_FALSE(HasRed(Draw(page.Preview()))) << "without the forms plug-in the preview stays empty";
}

// Counts the modal dialogs asked for, and answers them with Cancel unshown.
class ModalDialogCount : public wxModalDialogHook {
public:
    ModalDialogCount() { Register(); }
    ~ModalDialogCount() override { Unregister(); }

    int count = 0;

protected:
    // wxWidgets skips showing the dialog when a hook returns something other than wxID_NONE and
    // uses the value as the result of ShowModal. The caller sees a cancel.
    int Enter(wxDialog*) override
    {
        ++count;
        return wxID_CANCEL;
    }
    // Empty, but required: the base class declares it as pure virtual.
    void Exit(wxDialog*) override {}
};

TEST_F(PrefPlugInPages, ARowActivatedOpensNoServerDialog)
{
    CVxPrefDlg dialog(&Frame());
    auto& page = OpenServers(dialog, {L"Stämpel 日本"});
    ASSERT_EQ(page.List()->GetItemCount(), 1);
    // The selection is needed by Edit further down, which works on the selected row.
    page.List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Created after the preferences dialog is open and removed with the test, so only dialogs
    // asked for from here on are counted.
    const ModalDialogCount dialogs;
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, page.List()->GetId());
    activated.SetEventObject(page.List());
    activated.m_itemIndex = 0;
    page.List()->GetEventHandler()->ProcessEvent(activated);
    // Lets delayed work run before the count is read, so a dialog opened a little later would be
    // noticed too.
    Pump();
    EXPECT_EQ(dialogs.count, 0);
    // The counter-check: the hook does see the server dialog, so the 0 above means that none was
    // asked for.
    Press(&page, CVxPrefTimeStampServersDlg::kEditId);
    EXPECT_EQ(dialogs.count, 1) << "Edit opens it";
}

TEST_F(PrefPlugInPages, DeletingAServerRenumbersTheRestAndItsDefault)
{
    // The default is the third server, number 2. Deleting number 1 moves it up, so the default
    // must become 1 to name the same server.
    Prefs().StoreInt(CVxPrefTimeStampServersDlg::kDefaultKey, 2);
    CVxPrefDlg dialog(&Frame());
    auto& page = OpenServers(dialog, {L"First", L"Second", L"Third"});
    ASSERT_EQ(page.List()->GetItemCount(), 3);
    page.List()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Press(&page, CVxPrefTimeStampServersDlg::kDeleteId);
    EXPECT_EQ(page.DefaultIndex(), 1);
    EXPECT_EQ(page.List()->GetItemText(1), "Third");
    ASSERT_TRUE(dialog.Apply());
    const Cab stored = VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(Prefs().Get(), CVxPrefTimeStampServersDlg::kServersKey);
    EXPECT_EQ(NameAt(stored, "0"), L"First");
    EXPECT_EQ(NameAt(stored, "1"), L"Third");
    // The old last key must go, or a server that was deleted from the count would come back at the
    // next load.
    EXPECT_FALSE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(stored, "2"));
    EXPECT_EQ(Prefs().GetInt(CVxPrefTimeStampServersDlg::kDefaultKey, 0), 1);
    // The whole list is compared, so a missing key, an additional key or another order fails.
    EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/kPrefDigSigUseTimeStamp",
                                                  "kPreferences/kPrefDigSigTimeStampServers",
                                                  "kPreferences/kPrefDigSigDefaultTimeStampServer"}));

    // Deleting the default clears it; with no server left, time stamps are off and the list goes.
    for (int row : {1, 0}) {
        page.List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Press(&page, CVxPrefTimeStampServersDlg::kDeleteId);
        EXPECT_EQ(page.DefaultIndex(), -1);
    }
    ASSERT_TRUE(dialog.Apply());
    // The fallback is true, so the false has to come from a stored value and not from a missing
    // key.
    EXPECT_FALSE(Prefs().GetBool(CVxPrefTimeStampServersDlg::kUseKey, true));
    EXPECT_FALSE(Prefs().Known(CVxPrefTimeStampServersDlg::kServersKey));
}

TEST_F(PrefPlugInPages, AServerPasswordIsNeverShownAndStoredEncipheredOnlyWhenTyped)
{
    const std::string builtIn = TimeStampPasswordCipher::Key();
    ASSERT_EQ(builtIn.size(), 16u);
    EXPECT_EQ(static_cast<unsigned char>(builtIn[0]), 0x28);
    const Cab server = Server(L"Stamps", L"ann");
    {
        CVxTimeStampServerDlg dialog(server, &Frame());
        auto* password = static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kPasswordId));
        // The server has a user name but no password yet, and still eight characters show. The
        // field thus tells neither the length nor whether a password exists.
        EXPECT_EQ(password->GetValue().length(), 8u);
        password->SetValue(L"s\u00e9cret");
        // The blanks round the name are cut off when OK stores it, so "Stamps 2" is expected
        // below.
        static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kNameId))->SetValue("  Stamps 2 ");
        dialog.OnOK();
    }
    const std::string block = Block(server);
    // Six characters of two bytes each and a closing zero of two bytes make 14. The cipher adds no
    // padding.
    EXPECT_EQ(block.size(), 2u * 6 + 2);
    EXPECT_EQ(Decipher(block, builtIn), L"s\u00e9cret");
    EXPECT_EQ(std::wstring(CabGetWideText(server, "Name")), L"Stamps 2");
    {
        // A second dialog on the same cabinet, closed by OK without touching a field.
        CVxTimeStampServerDlg dialog(server, &Frame());
        dialog.OnOK();
    }
    EXPECT_EQ(Block(server), block) << "an untouched placeholder keeps the stored password";
    {
        // Tabbing into the password box takes the placeholder away without counting as a new password.
        CVxTimeStampServerDlg dialog(server, &Frame());
        dialog.Show();
        ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
        Pump(200);
        wxWindow* user = dialog.FindWindow(CVxTimeStampServerDlg::kUserId);
        auto* password = static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kPasswordId));
        // Real mouse and key input is used from here on, because the placeholder is taken away by
        // a focus change and not by a command event.
        wxUIActionSimulator input;
        input.MouseMove(user->ClientToScreen(wxPoint(user->GetClientSize().x / 2, user->GetClientSize().y / 2)));
        Pump();
        input.MouseClick();
        // The Tab must wait until the user field has the focus; sent earlier, it could go to
        // another control.
        ASSERT_TRUE(PumpUntil([&] { return user->HasFocus(); }));
        input.Char(WXK_TAB);
        EXPECT_TRUE(PumpUntil([&] { return password->HasFocus(); }));
        // The field is now empty, the same as if the user had deleted the text. The dialog has to
        // tell the two apart, which the comparison after this block checks.
        EXPECT_EQ(password->GetValue(), "");
        dialog.OnOK();
    }
    EXPECT_EQ(Block(server), block) << "a placeholder taken away by the focus keeps the stored password";

    // The key is a setting.
    std::wstring path;
    GetRegistryPath(kQzRegSettings, path);
    CQzRegKey settings;
    ASSERT_TRUE(settings.Create(HKEY_CURRENT_USER, (path + L"\\DigSig").c_str()));
    // The setting is read as hexadecimal text: 32 digits "A" give 16 bytes of 0xAA. Encipher must
    // use the changed key without a restart.
    settings.SetString(TimeStampPasswordCipher::kKeyValue, std::wstring(32, L'A').c_str());
    EXPECT_EQ(TimeStampPasswordCipher::Key(), std::string(16, '\xAA'));
    EXPECT_EQ(Decipher(TimeStampPasswordCipher::Encipher(L"pw"), std::string(16, '\xAA')), L"pw");

    {
        CVxTimeStampServerDlg dialog(server, &Frame());
        // The server has a user, so the login box is on and this click turns it off. OK must then
        // remove both the user name and the password.
        Click(&dialog, CVxTimeStampServerDlg::kLoginId);
        dialog.OnOK();
    }
    EXPECT_FALSE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(server, "UserName"));
    EXPECT_FALSE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(server, "Password"));
    // This cabinet was never put into another one, so the test destroys it itself.
    VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(server);
}

// Enter is the server dialog's OK only while OK can be pressed: a login without its user name
// stores nothing and keeps the dialog.
TEST_F(PrefPlugInPages, EnterInTheServerDialogWaitsForTheLoginsUserName)
{
    const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    {
        CVxTimeStampServerDlg dialog(server, &Frame());
        dialog.Show();
        ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
        static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kNameId))->SetValue("Stamps");
        static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kUrlId))->SetValue("https://tsa.example");
        // A new cabinet has no user name, so the box starts off and this click turns the login on.
        // From here OK needs a user name.
        Click(&dialog, CVxTimeStampServerDlg::kLoginId);
        auto* user = static_cast<wxTextCtrl*>(dialog.FindWindow(CVxTimeStampServerDlg::kUserId));
        // wxWidgets sends wxEVT_CHAR_HOOK to the focused window first and passes it on to its
        // parents, so an event sent to the user field reaches the dialog the way a pressed key
        // does.
        const auto pressEnter = [&] {
            wxKeyEvent enter(wxEVT_CHAR_HOOK);
            enter.m_keyCode = WXK_RETURN;
            enter.SetEventObject(user);
            user->GetEventHandler()->ProcessEvent(enter);
        };
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        pressEnter();
        // The name and address have been typed, so a missing name in the cabinet shows that the
        // first Enter stored nothing.
        EXPECT_FALSE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(server, "Name"));
        user->SetValue("ann");
        pressEnter();
        EXPECT_EQ(std::wstring(CabGetWideText(server, "UserName")), L"ann");
    }
    VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(server);
}

TEST_F(PrefPlugInPages, PrintingSizesFollowTheUnitChosenOnTheUnitsPage)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    auto& units = PageOf<CVxPrefUnitsAndGridDlg>(dialog, 30);
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitCentimetre);
    auto& printing = PageOf<CVxPrefPrintingOptionsDlg>(dialog, 3);
    // The stored 216 points are 3 in, which are 7.62 cm.
    EXPECT_DOUBLE_EQ(printing.Size(0).GetValue(), 7.62);
    // The spin button works in whole units, while the field keeps its fraction: 7.62 stands above
    // a lower limit of 7. The height may be smaller than the width, down to 5.
    EXPECT_EQ(printing.Size(0).Spin()->GetMin(), 7);
    EXPECT_EQ(printing.Size(0).Spin()->GetMax(), 25);
    EXPECT_EQ(printing.Size(1).Spin()->GetMin(), 5);
    dialog.SelectPage(30);
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitMillimetre);
    dialog.SelectPage(3);
    // The sizes follow each further change of unit as well: 3 in are 76.2 mm.
    EXPECT_DOUBLE_EQ(printing.Size(0).GetValue(), 76.2);
    s_changed.clear();
    ASSERT_TRUE(dialog.Apply());
    // Two changes of unit must leave the stored points as they were, although the dialog has shown
    // rounded numbers in between.
    EXPECT_DOUBLE_EQ(Prefs().GetDouble("kPrefCommentPrintWidth", 0), 216);
    EXPECT_DOUBLE_EQ(Prefs().GetDouble("kPrefCommentPrintHeight", 0), 216);
    EXPECT_TRUE(Prefs().Known("kPrefCommentPrintSorting")) << "lists are stored without a change";

    // A width of 2 in is refused, a height of 2 in is taken.
    dialog.SelectPage(30);
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitInch);
    dialog.SelectPage(3);
    // 2 in are 144 points. Index 1 is the height and index 0 the width.
    printing.Size(1).Field()->SetValue("2");
    s_changed.clear();
    ASSERT_TRUE(dialog.Apply());
    EXPECT_DOUBLE_EQ(Prefs().GetDouble("kPrefCommentPrintHeight", 0), 144);
    // Only the size that was edited is announced, and once.
    EXPECT_EQ(std::count(s_changed.begin(), s_changed.end(), "kPreferences/kPrefCommentPrintHeight"), 1);
    EXPECT_EQ(std::count(s_changed.begin(), s_changed.end(), "kPreferences/kPrefCommentPrintWidth"), 0);
    printing.Size(0).Field()->SetValue("2");
    // The same 2 in are too small for the width. Apply fails and the stored 216 points stay.
    EXPECT_FALSE(dialog.Apply());
    EXPECT_DOUBLE_EQ(Prefs().GetDouble("kPrefCommentPrintWidth", 0), 216);
}

TEST_F(PrefPlugInPages, ConversionPagesShareTheLayoutAndAnnounceTheirCabinets)
{
    // The cabinet is removed first, so values left by an earlier test cannot change the outcome;
    // then the layout is stored as 2, the exact layout.
    VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(Prefs().Get(), PrefWordOptions::kName);
    PrefWordOptions::Cabinet().StoreInt(PrefWordOptions::kLayoutKey, 2);
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(10);
    Open(dialog);
    auto& tables = *dynamic_cast<COptionsTableFrame*>(dialog.GetPage(10));
    // The dialog carries the layout from page to page in this shared value. The table page needs
    // it although the layout page has not been opened yet.
    EXPECT_EQ(dialog.Shared().wordLayout, 2);
    EXPECT_FALSE(tables.FindWindow(COptionsTableFrame::kDetectId)->IsEnabled()) << "a stored exact layout";
    auto& layout = PageOf<COptionsLayoutFrame>(dialog, 8);
    ChooseRadio(&layout, COptionsLayoutFrame::kLayoutId);
    Choose(&layout, COptionsLayoutFrame::kFormatId, 1);
    // The table page must take up the new layout when it is shown again, before an Apply has
    // stored it.
    dialog.SelectPage(10);
    EXPECT_TRUE(tables.FindWindow(COptionsTableFrame::kDetectId)->IsEnabled());
    dialog.SelectPage(8);
    ChooseRadio(&layout, COptionsLayoutFrame::kExactId);
    dialog.SelectPage(10);
    EXPECT_FALSE(tables.FindWindow(COptionsTableFrame::kDetectId)->IsEnabled());
    // The box is disabled at this point, but the event sent by Click still reaches the page. The
    // new state must be stored by the Apply below all the same.
    Click(&tables, COptionsTableFrame::kDetectId);

    auto& compare = PageOf<CVxPrefCompareContentDlg>(dialog, 39);
    compare.Picker(CVxPrefCompareContentDlg::kDiffColorId)->SetColorValue(0);
    s_changed.clear();
    ASSERT_TRUE(dialog.Apply());
    // Each key is searched for on its own, so the order is free and further keys would not fail
    // the test.
    const std::vector<std::string> expected{
        "kPrefConvertPDFToWordOptions/kPrefConvertPDFToWordTableDetection",
        "kPreferences/kPrefConvertPDFToWordFormat",
        "kComparePDFSettings/kPrefCompareContentPairPages",
        "kComparePDFSettings/kPrefCompareMarkDeleted",
        "kComparePDFSettings/kPrefCompareMarkInserted",
        "kComparePDFSettings/kPrefCompareMarkReplaced",
        "kComparePDFSettings/kPrefCompareMissingColor",
        "kComparePDFSettings/kPrefCompareAddedColor",
        "kComparePDFSettings/kPrefCompareDiffColor",
        "kComparePDFSettings/kPrefCompareContCompInclText",
        "kComparePDFSettings/kPrefCompareContCompInclImage",
        "kComparePDFSettings/kPrefCompareContCompInclAnnots"};
    for (const std::string& key : expected)
        EXPECT_NE(std::find(s_changed.begin(), s_changed.end(), key), s_changed.end()) << key;
    EXPECT_FALSE(PrefWordOptions::Cabinet().GetBool("kPrefConvertPDFToWordTableDetection", true));
    // The fallback -1 differs from the colour 0, so a missing key would show. The next check makes
    // sure the value did not land in the main cabinet instead.
    EXPECT_EQ(PrefCabinet(CVxPrefCompareContentDlg::kCabinet).GetInt("kPrefCompareDiffColor", -1), 0);
    EXPECT_FALSE(Prefs().Known("kPrefCompareDiffColor"));
    s_changed.clear();
    ASSERT_TRUE(dialog.Apply());
    // The second Apply finds nothing changed and must stay silent. gtest builds the message only
    // on failure, so front() is not called on an empty list.
    EXPECT_TRUE(s_changed.empty()) << s_changed.front();
}

TEST_F(PrefPlugInPages, PlugInLanguagesAreStoredByTheirIds)
{
    FakePlugIns plugIns;
    // 9 is the id of English in the OCR fake. The page must find the item by this id, since the
    // list has only two entries.
    Prefs().StoreInt("kPrefOCRLanguage", 9);
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    auto& ocr = PageOf<CVxPrefOCRDlg>(dialog, 26);
    auto* languages = static_cast<wxChoice*>(ocr.FindWindow(CVxPrefOCRDlg::kLanguageId));
    EXPECT_EQ(languages->GetStringSelection(), "English");
    Choose(&ocr, CVxPrefOCRDlg::kLanguageId, languages->FindString("German"));

    auto& optical = PageOf<COptionsOpticalTextFrame>(dialog, 12);
    EXPECT_FALSE(optical.Languages()->IsEnabled());
    ChooseRadio(&optical, COptionsOpticalTextFrame::kProblemTextId);
    ASSERT_TRUE(optical.Languages()->IsEnabled());
    EXPECT_EQ(optical.Languages()->GetStringSelection(), "English");
    // This sends no event, so the page has to read the list itself when it applies.
    optical.Languages()->SetStringSelection("French");
    s_changed.clear();
    ASSERT_TRUE(dialog.Apply());
    // The ids are stored, not the positions: 7 for German and 12 for French. The two languages
    // belong to different plug-ins and lie in different cabinets.
    EXPECT_EQ(Prefs().GetInt("kPrefOCRLanguage", 0), 7);
    EXPECT_EQ(PrefWordOptions::Cabinet().GetInt("kPrefConvertPDFToWordOpticalTextLanguage", 0), 12);
    EXPECT_EQ(PrefWordOptions::Cabinet().GetInt("kPrefConvertPDFToWordOpticalTextRecognize", 0), 1);

    // Recognition unavailable: the choice falls back to leaving the text as it is, with a message.
    FakeExportPdf::available = 0;
    ChooseRadio(&optical, COptionsOpticalTextFrame::kAllTextId);
    EXPECT_EQ(gParamAlerts.size(), 1u);
    EXPECT_TRUE(static_cast<wxRadioButton*>(optical.FindWindow(COptionsOpticalTextFrame::kUnchangedId))->GetValue());
    ASSERT_TRUE(dialog.Apply());
    // The choice the page fell back to is stored too, as 2, replacing the 1 from the Apply before.
    EXPECT_EQ(PrefWordOptions::Cabinet().GetInt("kPrefConvertPDFToWordOpticalTextRecognize", 0), 2);
}

// The conversion plug-in asked for its languages as the page opens fails: the page's guard takes
// it, the page opens and the dialog applies as usual.
TEST_F(PrefPlugInPages, AConversionPlugInFailingAsItsPageOpensLeavesThePageOpen)
{
    FakePlugIns plugIns;
    // The stored choice asks for text recognition, so the page has a reason to question the
    // plug-in as it opens.
    PrefWordOptions::Cabinet().StoreInt("kPrefConvertPDFToWordOpticalTextRecognize", 1);
    FakeExportPdf::fails = true;
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    const bool shown = dialog.SelectPage(12);
    // Switched off before the checks, so the Apply below and the end of the dialog run with a
    // plug-in that answers again.
    FakeExportPdf::fails = false;
    EXPECT_TRUE(shown);
    EXPECT_NE(dialog.GetPage(12), nullptr);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(dialog.Apply());
}

TEST_F(PrefPlugInPages, CreatePdfPagesStoreTheirBoxesOnEveryApplyWithoutAnnouncing)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(15);
    Open(dialog);
    ASSERT_NE(dialog.GetPage(15), nullptr);
    s_changed.clear();
    // Nothing was changed on the page, and its boxes must be stored nevertheless.
    dialog.OnOK();
    EXPECT_TRUE(s_changed.empty());
    for (const auto& [key, value] : std::vector<std::pair<const char*, bool>>{
             {"kPrefCreatePDFExcelConvertLinks", true}, {"kPrefCreatePDFExcelBookmarks", true},
             {"kPrefCreatePDFExcelOptimizePageLayout", false}, {"kPrefCreatePDFExcelIncludeAllSheets", true}}) {
        EXPECT_TRUE(Prefs().Known(key)) << key;
        // The fallback is the opposite of the expected value, so a key that is missing cannot
        // pass.
        EXPECT_EQ(Prefs().GetBool(key, !value), value) << key;
    }
}

TEST_F(PrefPlugInPages, AnInvalidLineWidthStopsApplyAndKeepsItsEntry)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(6);
    Open(dialog);
    auto& plain = *dynamic_cast<CVxPrefPlainTextDlg*>(dialog.GetPage(6));
    static_cast<wxTextCtrl*>(plain.FindWindow(CVxPrefPlainTextDlg::kWidthId))->SetValue("12a");
    EXPECT_FALSE(dialog.Apply()) << "even in paragraph mode";
    EXPECT_EQ(s_alerts.size(), 1u);
    // Leaving the page is refused while the entry is invalid, so the user does not lose sight of
    // what has to be corrected.
    EXPECT_FALSE(dialog.SelectPage(20)) << "the entry is kept";
    EXPECT_EQ(dialog.GetCurrentPage(), 6);
    // The user's own click on another entry is refused the same way.
    Pump(200);
    auto* tree = static_cast<wxTreeCtrl*>(dialog.FindWindow(CVxPrefDlg::kTreeId));
    wxTreeItemIdValue cookie;
    // The first child of the root is an entry other than the one for page 6, so a click on it asks
    // for a change of page.
    const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), cookie);
    wxRect row;
    // The last argument limits the rectangle to the label, so the click at its centre hits text
    // and not empty space in the row.
    ASSERT_TRUE(tree->GetBoundingRect(first, row, true));
    wxUIActionSimulator input;
    input.MouseMove(tree->ClientToScreen(row.GetPosition() + wxPoint(row.width / 2, row.height / 2)));
    Pump();
    input.MouseClick();
    // The click comes in through the event loop, so the second alert has to be waited for.
    EXPECT_TRUE(PumpUntil([] { return s_alerts.size() == 2; }));
    EXPECT_EQ(dialog.GetCurrentPage(), 6);
    // The tree must not be left showing an entry whose page is not open.
    EXPECT_FALSE(tree->GetSelection() == first);
    // With a valid width the same dialog applies again, and "007" is stored as 7.
    static_cast<wxTextCtrl*>(plain.FindWindow(CVxPrefPlainTextDlg::kWidthId))->SetValue("007");
    ASSERT_TRUE(dialog.Apply());
    EXPECT_EQ(Prefs().GetInt("kPrefConvertPDFToTextLength", 0), 7);
}

// A value written by a newer version or by the converting plug-in itself is not the page's to
// replace: it shows as the first choice and is stored over only when the user picks a choice.
TEST_F(PrefPlugInPages, AStoredChoiceNoButtonStandsForIsKeptUntilTheUserChooses)
{
    FakePlugIns plugIns;
    // One stored choice: first and other are the ids of two radio buttons, and first is the one
    // that stands for the value 0. wordOptions tells in which of the two cabinets the key lies.
    struct Case {
        int page;
        bool wordOptions;
        const char* key;
        int first;
        int other;
    };
    const Case cases[] = {
        {6, false, "kPrefConvertPDFToTextLines", 1009, 1010},
        {6, false, "kPrefConvertPDFToTextHeaders", 1080, 1075},
        {8, true, "kPrefConvertPDFToWordLayout", 1101, 1103},
        {9, true, "kPrefConvertPDFToWordImageRec", 1401, 1404},
        {11, true, "kPrefConvertPDFToWordHeaders", 1407, 1408},
        {12, true, "kPrefConvertPDFToWordOpticalTextRecognize", 1409, 1411},
        {24, false, "kPrefInternetAccessIfNotInList", 1377, 1378},
    };
    for (const Case& c : cases) {
        // The cabinet is fetched anew on each use, so a value written by the dialog in between is
        // seen.
        const auto cabinet = [&] { return c.wordOptions ? PrefWordOptions::Cabinet() : Prefs(); };
        // No button on these pages stands for 7, so it plays the unknown value.
        cabinet().StoreInt(c.key, 7);
        const std::string announced = std::string(cabinet().Name()) + "/" + c.key;
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(static_cast<unsigned>(c.page));
        Open(dialog);
        wxWindow* page = dialog.GetPage(c.page);
        ASSERT_NE(page, nullptr) << c.key;
        EXPECT_TRUE(static_cast<wxRadioButton*>(page->FindWindow(c.first))->GetValue()) << c.key;
        s_changed.clear();
        ASSERT_TRUE(dialog.Apply()) << c.key;
        // The first button is on although the value is 7. An Apply that simply stored the button
        // would write 0 here.
        EXPECT_EQ(cabinet().GetInt(c.key, 0), 7) << c.key;
        EXPECT_EQ(std::find(s_changed.begin(), s_changed.end(), announced), s_changed.end()) << c.key;

        // The first button already shows as chosen, so another one is picked before it. The user
        // has then made a choice, and the 0 must replace the 7.
        ChooseRadio(page, c.other);
        ChooseRadio(page, c.first);
        ASSERT_TRUE(dialog.Apply()) << c.key;
        // The fallback is 7, so only a stored 0 passes.
        EXPECT_EQ(cabinet().GetInt(c.key, 7), 0) << c.key;
        EXPECT_NE(std::find(s_changed.begin(), s_changed.end(), announced), s_changed.end()) << c.key;
    }
}

TEST_F(PrefPlugInPages, BlockingAllSitesDisablesTheTimeStampPageAtOnce)
{
    CVxURLHandler& policy = CVxURLHandler::Instance();
    policy.Initialize();
    // The policy object is shared by the whole program, so its value is remembered here and put
    // back at the end for the tests that follow.
    const ASInt32 before = policy.GetBehaviour();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(29);
    Open(dialog);
    auto& page = *dynamic_cast<CVxPrefTimeStampServersDlg*>(dialog.GetPage(29));
    // Turns time stamping on, so there is something for the block to switch off.
    Click(&page, CVxPrefTimeStampServersDlg::kUseId);
    EXPECT_TRUE(page.FindWindow(CVxPrefTimeStampServersDlg::kNewId)->IsEnabled());
    EXPECT_FALSE(page.FindWindow(CVxPrefTimeStampServersDlg::kBlockedId)->IsShown());

    // As the Internet access page announces its Apply.
    policy.SetBehaviour(CVxURLHandler::kBlockAll);
    // The page learns of the change through this notification; setting the policy alone does not
    // call it. The dialog stays open, so the controls must react without being loaded again.
    TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, "kPreferences",
                                               "kPrefInternetAccessBehaviour");
    for (int id : {CVxPrefTimeStampServersDlg::kUseId, CVxPrefTimeStampServersDlg::kNewId})
        EXPECT_FALSE(page.FindWindow(id)->IsEnabled()) << id;
    EXPECT_FALSE(static_cast<wxCheckBox*>(page.FindWindow(CVxPrefTimeStampServersDlg::kUseId))->GetValue());
    EXPECT_TRUE(page.FindWindow(CVxPrefTimeStampServersDlg::kBlockedId)->IsShown());
    policy.SetBehaviour(before);
}

TEST_F(PrefPlugInPages, EachPageStoresAndAnnouncesWhatChangedOnOk)
{
    // The change is made on the page's window, and announced must equal s_changed exactly,
    // including the order. An empty list means that the page stores without announcing.
    struct Case {
        int page;
        std::function<void(wxWindow*)> change;
        std::vector<std::string> announced;
    };
    const std::vector<Case> cases{
        {38, [](wxWindow* p) { Click(p, 1423); },
         {"kComparePDFSettings/kPrefCompareVisualPairPages", "kComparePDFSettings/kPrefCompareVisCompInclAnnots"}},
        {35, [](wxWindow* p) { Choose(p, 2031, 1); }, {"kPreferences/kPrefConvertPDFToExcelSingleSheet"}},
        {5, [](wxWindow* p) { Choose(p, 1215, 3); },
         {"kPreferences/kPrefConvertPDFToImageColor", "kPreferences/kPrefConvertPDFToImageMonochrome"}},
        {6, [](wxWindow* p) { ChooseRadio(p, 1010); }, {"kPreferences/kPrefConvertPDFToTextLines"}},
        {9, [](wxWindow* p) { ChooseRadio(p, 1404); },
         {"kPrefConvertPDFToWordOptions/kPrefConvertPDFToWordImageRec"}},
        {11, [](wxWindow* p) { ChooseRadio(p, 1408); },
         {"kPrefConvertPDFToWordOptions/kPrefConvertPDFToWordHeaders"}},
        {14, [](wxWindow* p) { static_cast<wxTextCtrl*>(p->FindWindow(1042))->SetValue("Head"); },
         {"kPreferences/kPrefCreatePDFHTMLHeader"}},
        {16, [](wxWindow* p) { Choose(p, 1068, 3); }, {"kPreferences/kPrefCreatePDFPowerPointLayout"}},
        {17, [](wxWindow* p) { Click(p, 1214); }, {}},
        {18, [](wxWindow* p) { Click(p, 1024); }, {}},
    };
    for (const Case& c : cases) {
        // Each row gets a new dialog, because OnOK closes it, and because the page must load what
        // the rows before have stored.
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(static_cast<unsigned>(c.page));
        Open(dialog);
        wxWindow* page = dialog.GetPage(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        c.change(page);
        // The change has to reach the dialog as an event, or Apply would stay disabled.
        EXPECT_TRUE(dialog.IsApplyEnabled()) << c.page;
        s_changed.clear();
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsShown()) << c.page;
        EXPECT_EQ(s_changed, c.announced) << c.page;
    }
    EXPECT_EQ(Prefs().GetText("kPrefCreatePDFHTMLHeader"), L"Head");
    // These two boxes belong to the pages that announce nothing, so the stored value is the only
    // proof. The fallback true makes a missing key fail.
    EXPECT_FALSE(Prefs().GetBool("kPrefCreatePDFPublisherConvertLinks", true));
    EXPECT_FALSE(Prefs().GetBool("kPrefCreatePDFWordBookmarks", true));
    EXPECT_EQ(Prefs().GetInt("kPrefConvertPDFToImageMonochrome", 0), 3);
}
