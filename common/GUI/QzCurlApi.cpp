#include "QzCurlApi.h"

#include <mutex>

namespace {

QzCurlApi& Table()
{
    static QzCurlApi table{&curl_global_init, &curl_easy_init,    &curl_easy_setopt,
                           &curl_easy_perform, &curl_easy_getinfo, &curl_easy_cleanup};
    return table;
}

}  // namespace

const QzCurlApi& QzCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { Table().globalInit(CURL_GLOBAL_DEFAULT); });
    return Table();
}

void QzSetCurl(const QzCurlApi& api) { Table() = api; }
