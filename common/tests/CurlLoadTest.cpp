// libcurl stays out of a program that links the common library until the first transfer; a
// program of its own, so no other test has opened it before.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "GUI/QzCurlApi.h"

namespace {

bool CurlLoaded()
{
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

TEST(CurlLoad, LibcurlOpensWithTheFirstCallOfTheTable)
{
    EXPECT_FALSE(CurlLoaded()) << "libcurl was linked into the program";
    const QzCurlApi& curl = QzCurl();
    EXPECT_TRUE(CurlLoaded());
    CURL* handle = curl.easyInit();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(curl.easySetopt(handle, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    curl.easyCleanup(handle);
    EXPECT_EQ(&QzCurl(), &curl);
}

}  // namespace
