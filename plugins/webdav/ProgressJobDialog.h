// The window of the progress job runner: a message line over a progress bar, or over a turning
// activity indicator in the animation mode; in the files mode an output-file row and an
// output-folder link below. Cancel, Escape and closing ask its runner's job to stop (once; the
// button then greys); it goes away only when its runner destroys it.
#pragma once

#include <functional>

#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "ui/Dialog.h"

class CQzHyperLink;

enum ProgressMode {
    kProgressModeFiles = 0,
    kProgressModeBar = 1,
    kProgressModeAnimation = 2,
};

class ProgressJobDialog : public vx::fw::Dialog {
public:
    // The control ids of the runner's dialog.
    enum ControlId {
        kMessageId = 20044,
        kBarId = 20045,
        kFileId = 20046,
        kFolderId = 20047,
        kFileLabelId = 20048,
        kFolderLabelId = 20049,
        kCancelId = 20050,
    };

    ProgressJobDialog(wxWindow* parent, const wxString& title, ProgressMode mode, const wxString& message);

    void OnCancel() override;
    void SetCancelHandler(std::function<void()> handler) { m_onCancel = std::move(handler); }
    // Enabled, it takes the focus, so that Escape reaches the dialog.
    void EnableCancel(bool enable);
    // The animation mode's indicator starts turning once the dialog is shown.
    void StartAnimation();
    // The files mode's rows: the output file's name, and its folder as a link.
    void SetOutput(const wxString& file, const wxString& folder);

    wxGauge* Bar() const { return m_bar; }
    wxActivityIndicator* Animation() const { return m_animation; }
    // Null until a folder is given.
    CQzHyperLink* FolderLink() const { return m_folder; }

private:
    wxGauge* m_bar;
    wxButton* m_cancel;
    std::function<void()> m_onCancel;
    wxActivityIndicator* m_animation = nullptr;
    wxStaticText* m_file;
    wxSizer* m_folderPlace;
    CQzHyperLink* m_folder = nullptr;
};
