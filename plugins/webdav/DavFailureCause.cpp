#include "DavFailureCause.h"

#include <curl/curl.h>

#include "WebDavStringIds.h"

int DavCauseOfStatus(int status)
{
    if (status >= 300 && status <= 399) return WebDavStringIds::kMovedElsewhere;
    switch (status) {
    case 401: return WebDavStringIds::kNotSignedIn;
    case 403: return WebDavStringIds::kForbidden;
    case 423: return WebDavStringIds::kLockedOnSave;
    case 507: return WebDavStringIds::kServerFull;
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
    case CURLE_SSL_INVALIDCERTSTATUS: return WebDavStringIds::kCertificateRefused;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return WebDavStringIds::kUnreachable;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return WebDavStringIds::kConnectionLost;
    case CURLE_OPERATION_TIMEDOUT: return WebDavStringIds::kTooSlow;
    case CURLE_ABORTED_BY_CALLBACK: return WebDavStringIds::kCancelled;
    case CURLE_AUTH_ERROR: return WebDavStringIds::kSignInUnsupported;
    default: return 0;
    }
}
