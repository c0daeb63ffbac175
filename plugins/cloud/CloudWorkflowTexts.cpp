#include "CloudWorkflowTexts.h"

namespace {

CloudWorkflowTexts TextsOf(CloudWorkflowKind kind)
{
    switch (kind) {
    case kCloudPdfToWord: return {1075, 1073, 1074};
    case kCloudPdfToExcel: return {1079, 1077, 1078};
    case kCloudPdfToPowerPoint: return {1082, 1080, 1081};
    case kCloudRequestSignature: return {1092, 1090, 1091, {1106, 1107, 1108, 1109, 1110}, 1050, 1118};
    case kCloudCollaborate: return {1086, 1084, 1085, {1096, 1097, 1098, 1099, 1100}, 1043, 1116};
    case kCloudShare: return {1089, 1087, 1088, {1101, 1102, 1103, 1104, 1105}, 1048, 1117};
    case kCloudSaveToCloud: return {1095, 1093, 1094, {1111, 1112, 1113, 1114, 1115}, 1049, 1119};
    default: return {};
    }
}

}  // namespace

CloudWorkflowTexts CloudWorkflowTexts::For(CloudWorkflowKind kind)
{
    CloudWorkflowTexts texts = TextsOf(kind);
    if (texts.windowTitle) texts.headerIcon = kind == kCloudRequestSignature ? 1 : kind == kCloudCollaborate ? 0 : 2;
    return texts;
}
