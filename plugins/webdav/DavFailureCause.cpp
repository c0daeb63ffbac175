#include "DavFailureCause.h"

#include <curl/curl.h>

namespace {

enum CauseString {
    kLockedOnSave = 1014,
    kServerFull = 1017,
    kNotSignedIn = 1018,
    kForbidden = 1019,
    kCertificateRefused = 1020,
    kUnreachable = 1021,
    kConnectionLost = 1022,
};

}  // namespace

int DavCauseOfStatus(int status)
{
    switch (status) {
    case 401: return kNotSignedIn;
    case 403: return kForbidden;
    case 423: return kLockedOnSave;
    case 507: return kServerFull;
    default: return 0;
    }
}

int DavCauseOfTransfer(int curlCode)
{
    switch (curlCode) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return kCertificateRefused;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return kUnreachable;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return kConnectionLost;
    default: return 0;
    }
}
