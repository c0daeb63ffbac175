/*
 * Writes the settings of a QzCurlSetup into an easy handle through the shared libcurl table. It
 * has to run before the transfer is performed, and the options stay on the handle until they are
 * changed or reset.
 */
#include "QzCurlSetup.h"

#include "QzCurlApi.h"

void QzCurlSetup::ApplyTo(CURL* handle) const
{
    const QzCurlApi& curl = QzCurl();
    curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl.easySetopt(handle, CURLOPT_FOLLOWLOCATION, redirects > 0 ? 1L : 0L);
    if (redirects > 0) {
        curl.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl.easySetopt(handle, CURLOPT_MAXREDIRS, redirects);
    }
    curl.easySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes libcurl require that the certificate matches the host name.
    curl.easySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificates[0]) {
        curl.easySetopt(handle, CURLOPT_CAINFO, certificates);
        // A CA file alone leaves the default certificate folder in use; null removes it.
        if (certificatesOnly) curl.easySetopt(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    curl.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl.easySetopt(handle, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl.easySetopt(handle, CURLOPT_LOW_SPEED_LIMIT, stallSeconds > 0 ? 1L : 0L);
    curl.easySetopt(handle, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // Time-outs without signals: transfers run on threads of their own.
    curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
}
