// One open document in the recovery file "VeloxPDFRecovery.dat": 1192 bytes, the same in memory
// and in the file; fields not set are zero.
#pragma once

#include <cstdint>
#include <string>

#include "StoredView.h"

struct RecoveryRecord {
    // The document has no unsaved changes: reopened from the path of the view.
    static constexpr int32_t kUnchanged = 0;
    // A complete copy of the document is at the second path.
    static constexpr int32_t kFullCopy = 1;
    // The document's file with its changes appended is at the second path.
    static constexpr int32_t kIncrementalCopy = 2;
    // The document was itself reopened from a recovery copy (the view's path); the second path is
    // the user's original file, never deleted.
    static constexpr int32_t kFromRecoveryCopy = 4;
    static constexpr size_t kToolNameSize = 80;

    // The path at 0 and the rotation at 574.
    StoredView view;
    int32_t front;
    // 1 only while the entry is being reopened at start-up.
    int32_t restoring;
    unsigned char secondPath[StoredView::kPathUnits * 2];
    int32_t state;
    char toolType[kToolNameSize];
    int32_t unused;

    std::wstring SecondPath() const { return PathFieldText(secondPath); }
    bool SetSecondPath(const std::wstring& path) { return SetPathField(secondPath, path); }
    bool HasCopy() const { return state == kFullCopy || state == kIncrementalCopy; }
    // The recovery copy the record reopens from, and the user's file it stands for; empty when the
    // record names no copy.
    std::wstring CopyPath() const { return HasCopy() ? SecondPath() : state == kFromRecoveryCopy ? view.Path() : L""; }
    std::wstring OriginalPath() const { return HasCopy() ? view.Path() : state == kFromRecoveryCopy ? SecondPath() : L""; }
};
static_assert(sizeof(RecoveryRecord) == 1192 && offsetof(RecoveryRecord, front) == 576 &&
              offsetof(RecoveryRecord, secondPath) == 584 && offsetof(RecoveryRecord, state) == 1104 &&
              offsetof(RecoveryRecord, toolType) == 1108);
