// The message bar under the ribbon that tells the user about the front document: recovered,
// repaired, PDF/A, secured, certified, scanned, form fields, JavaScript off, an earlier signed
// revision, and what plug-ins report. A document holds at most one message of each of 18 types
// and shows one at a time, with a button by type, a close box and, when it holds more than one,
// a next-message arrow. Seven preferences decide which types may be shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "InfoBarMessage.h"
#include "statusbar/view/MessageBar.h"
#include "tables/ViewerRecords.h"

class CVxAVInfoBar : public vx::ribbon::MessageBar {
public:
    static constexpr int kTypeCount = 18;
    static constexpr int kRecovered = 1;
    static constexpr int kRepaired = 5;
    static constexpr int kFormFields = 6;
    static constexpr int kCertified = 8;
    static constexpr int kPdfA = 9;
    static constexpr int kSecured = 10;
    static constexpr int kRevision = 12;
    static constexpr int kFileError = 18;

    explicit CVxAVInfoBar(wxWindow* parent);
    ~CVxAVInfoBar() override;

    // The info-bar handle plug-ins get: the address of the bar's self cell.
    void* Handle() { return &m_self; }
    static CVxAVInfoBar* FromHandle(void* handle);

    // Reads the conditions, sets the defaults and registers the notification handlers.
    void Initialize();
    void UnregisterHandlers();

    // -1 for a null document or a type outside 1..18 (nothing is stored then).
    int AddMessage(AVDoc doc, const std::wstring& text, int type, const std::wstring& path = {});
    void ReplaceMessageText(int id, const std::wstring& text);
    void RemoveMessage(int id);
    void RemoveDocMessages(AVDoc doc);
    void ShowDocMessage(AVDoc doc);
    void NextMessage();
    void UpdateCondition(const char* key, AVDoc doc);
    bool IsTypeEnabled(int type) const;
    void SetHighlightFormFields(bool on) { m_highlight = on; Refresh(); }
    std::wstring GetPathToOriginalFile(AVDoc doc) const;
    const InfoBarMessage* FindMessage(int id) const;

    bool IsNextArrowShown() const { return m_nextShown; }
    const wxRect& GetNextArrowRect() const { return m_nextRect; }

    // Commands of the buttons and the check box.
    bool CanExecute(int id) const;
    void Execute(int id);

    void RecalcLayout() override;

protected:
    int ExtraWidth() const override;
    void DrawExtras(wxDC& dc) override;
    bool OnExtraMouse(const wxMouseEvent& event) override;
    std::wstring ExtraToolTip(const wxPoint& point) const override;

private:
    struct Repairs {
        bool repaired = false;
        bool fileError = false;
    };

    int CurrentType(AVDoc doc) const;
    void SetCurrentType(AVDoc doc, int type);
    int MessageId(AVDoc doc, int type) const;
    int NextEnabledType(AVDoc doc, int from) const;
    void SetDefaultButton();
    void ApplyType(int type);
    void AddOrReplace(AVDoc doc, int type, int stringId);
    void ToggleHighlight();
    void SetNextArrowState(bool hot, bool pressed);
    void OpenOriginalFile();

    static void CosDocDidRepair(CosDoc cosDoc, ASInt32 kind, ASBool flag, void* clientData);
    static void AVDocDidOpen(AVDoc doc, void* clientData);
    static void PDDocWillSave(PDDoc pdDoc, void* saveRecord, void* clientData);
    static void PDDocDidSave(PDDoc pdDoc, ASErrorCode error, void* clientData);

    std::vector<std::unique_ptr<InfoBarMessage>> m_messages;
    std::map<int, bool> m_enabled;
    // Repairs seen while their document was still opening, by its PDDoc.
    std::map<PDDoc, Repairs> m_pendingRepairs;
    bool m_nextShown = false;
    bool m_nextHot = false;
    bool m_nextPressed = false;
    wxRect m_nextRect;
    CVxAVInfoBar* m_self = this;
    std::wstring m_checkText;
    wxRect m_checkRect;
    bool m_checkShown = false;
    bool m_highlight = true;
    int m_nextId = 0;
    bool m_registered = false;
};
