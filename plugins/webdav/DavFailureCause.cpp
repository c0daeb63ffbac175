/*
 * Turns an HTTP status or a libcurl code into the string id of a message, through fixed switches
 * that keep no state. A result of 0 leaves the wording to the caller: DavFolderListing::List, for
 * one, falls back to kListingUnreadable after a failed transfer. DavStatusExplanation instead
 * builds a finished text that carries the status itself.
 */
#include "DavFailureCause.h"

#include <curl/curl.h>

#include "WebDavStringIds.h"
#include "WebDavStrings.h"

namespace {

// What each status stands for, as the HTTP and WebDAV standards name it.
const wchar_t* StatusPhrase(int status)
{
    switch (status) {
    case 400: return L"Bad Request";
    case 401: return L"Unauthorized";
    case 403: return L"Forbidden";
    case 404: return L"Not Found";
    case 405: return L"Method Not Allowed";
    case 406: return L"Not Acceptable";
    case 407: return L"Proxy Authentication Required";
    case 408: return L"Request Timeout";
    case 409: return L"Conflict";
    case 410: return L"Gone";
    case 411: return L"Length Required";
    case 412: return L"Precondition Failed";
    case 413: return L"Content Too Large";
    case 414: return L"URI Too Long";
    case 415: return L"Unsupported Media Type";
    case 417: return L"Expectation Failed";
    case 421: return L"Misdirected Request";
    case 422: return L"Unprocessable Content";
    case 423: return L"Locked";
    case 424: return L"Failed Dependency";
    case 426: return L"Upgrade Required";
    case 428: return L"Precondition Required";
    case 429: return L"Too Many Requests";
    case 431: return L"Request Header Fields Too Large";
    case 451: return L"Unavailable For Legal Reasons";
    case 500: return L"Internal Server Error";
    case 501: return L"Not Implemented";
    case 502: return L"Bad Gateway";
    case 503: return L"Service Unavailable";
    case 504: return L"Gateway Timeout";
    case 505: return L"HTTP Version Not Supported";
    case 507: return L"Insufficient Storage";
    case 508: return L"Loop Detected";
    default: return nullptr;
    }
}

}  // namespace

int DavCauseOfStatus(int status)
{
    // The whole 3xx range shares one cause, so it is tested before the switch, which lists single
    // codes; 304 counts as moved too.
    if (status >= 300 && status <= 399) return WebDavStringIds::kMovedElsewhere;
    switch (status) {
    case 401: return WebDavStringIds::kNotSignedIn;
    case 403: return WebDavStringIds::kForbidden;
    case 423: return WebDavStringIds::kLockedOnSave;
    case 507: return WebDavStringIds::kServerFull;
    // 404, 405 and 501 end here as well; the folder listing gives them its own words after it gets
    // this 0.
    default: return 0;
    }
}

int DavCauseOfTransfer(int curlCode)
{
    switch (curlCode) {
    // A TLS handshake that failed for a reason other than the certificate gets the same message.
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
    // libcurl returns this code when one of the program's callbacks told it to stop.
    case CURLE_ABORTED_BY_CALLBACK: return WebDavStringIds::kCancelled;
    case CURLE_AUTH_ERROR: return WebDavStringIds::kSignInUnsupported;
    default: return 0;
    }
}

std::wstring DavStatusExplanation(int status)
{
    std::wstring named = std::to_wstring(status);
    // A status without a phrase stands alone: 418 gives "418", while 507 gives "507 Insufficient
    // Storage".
    if (const wchar_t* phrase = StatusPhrase(status)) named += std::wstring(L" ") + phrase;
    // 500 divides the two messages: 431 reads as refused, 503 as a server failure. There is no
    // lower bound, so a status below 400 would read as refused too.
    return WebDavFormatString(status >= 500 ? WebDavStringIds::kServerFailed : WebDavStringIds::kRefusedWithStatus, named);
}
