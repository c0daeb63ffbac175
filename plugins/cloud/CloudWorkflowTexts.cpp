/*
 * Maps a workflow kind to the string ids and header picture of its dialogs. TextsOf holds the
 * table of ids, and For adds the picture to those kinds that have texts.
 */
#include "CloudWorkflowTexts.h"

#include "CloudStringIds.h"

namespace {

CloudWorkflowTexts TextsOf(CloudWorkflowKind kind)
{
    using namespace CloudStringIds;
    switch (kind) {
    // The three conversions give only the first three members; the feature lines and both bodies
    // keep their default 0.
    case kCloudPdfToWord: return {kPdfToWordTitle, kPdfToWordHeader, kPdfToWordDescription};
    case kCloudPdfToExcel: return {kPdfToExcelTitle, kPdfToExcelHeader, kPdfToExcelDescription};
    case kCloudPdfToPowerPoint: return {kPdfToPowerPointTitle, kPdfToPowerPointHeader, kPdfToPowerPointDescription};
    case kCloudRequestSignature:
        // The values are matched by position, so they must follow the member order of the struct:
        // title, header, description, features, upload body, success body.
        return {kRequestSignatureTitle, kRequestSignatureHeader, kRequestSignatureDescription,
                {kRequestSignatureFeature1, kRequestSignatureFeature2, kRequestSignatureFeature3,
                 kRequestSignatureFeature4, kRequestSignatureFeature5},
                kRequestSignatureUploadBody, kRequestSignatureSuccess};
    case kCloudCollaborate:
        return {kCollaborateTitle, kCollaborateHeader, kCollaborateDescription,
                {kCollaborateFeature1, kCollaborateFeature2, kCollaborateFeature3, kCollaborateFeature4,
                 kCollaborateFeature5},
                kCollaborateUploadBody, kCollaborateSuccess};
    case kCloudShare:
        return {kShareTitle, kShareHeader, kShareDescription,
                {kShareFeature1, kShareFeature2, kShareFeature3, kShareFeature4, kShareFeature5},
                kShareUploadBody, kShareSuccess};
    case kCloudSaveToCloud:
        return {kSaveToCloudTitle, kSaveToCloudHeader, kSaveToCloudDescription,
                {kSaveToCloudFeature1, kSaveToCloudFeature2, kSaveToCloudFeature3, kSaveToCloudFeature4,
                 kSaveToCloudFeature5},
                kSaveToCloudUploadBody, kSaveToCloudSuccess};
    default: return {};
    }
}

}  // namespace

CloudWorkflowTexts CloudWorkflowTexts::For(CloudWorkflowKind kind)
{
    CloudWorkflowTexts texts = TextsOf(kind);
    // A window title of 0 marks a kind without texts, which keeps picture -1. Otherwise
    // kCloudRequestSignature gets cell 1, kCloudCollaborate cell 0, and the rest, such as
    // kCloudShare, cell 2.
    if (texts.windowTitle) texts.headerIcon = kind == kCloudRequestSignature ? 1 : kind == kCloudCollaborate ? 0 : 2;
    return texts;
}
