/*
 * Gives a test a clean client that talks to the fake: earlier replies, cookies and certificates
 * are dropped, then "Domain" is pointed at the fake's address. The service itself is built on
 * first request, after a test has had its chance to write settings.
 */
#include "CloudServiceFixture.h"

#include "cloud/Common/CQzCookieStore.h"
#include "cloud/Common/CloudSettings.h"
#include "FakeIdleHost.h"
#include "cloud/Common/QzHttpExchange.h"

void PointCloudClientAt(FakeCloudService& fake)
{
    fake.Reset();
    CQzCookieStore::Process().Clear();
    QzSetHttpTrustedCertificates("");
    const std::string domain = fake.ApiUrl();
    CloudServiceFixture::SetCloudValue(L"Domain", std::wstring(domain.begin(), domain.end()));
}

void CloudServiceFixture::SetUp()
{
    fake_idle::Install(core);
    PointCloudClientAt(fake);
}

CVeloxCloudService& CloudServiceFixture::Service()
{
    if (!service) service = std::make_unique<CVeloxCloudService>(ui);
    return *service;
}

void CloudServiceFixture::SetCloudValue(const wchar_t* name, const std::wstring& value)
{
    CQzRegKey key;
    // A failed ASSERT leaves this function but not the calling test, which goes on with the value
    // unset.
    ASSERT_TRUE(OpenCloudRegistryKey(key, true));
    key.SetString(name, value.c_str());
}

std::wstring CloudServiceFixture::CloudValue(const wchar_t* name)
{
    CQzRegKey key;
    // Stays empty when the key cannot be opened.
    std::wstring value;
    if (OpenCloudRegistryKey(key, false)) key.GetString(name, value);
    return value;
}

std::vector<ReceivedRequest> CloudServiceFixture::ServiceRequests()
{
    std::vector<ReceivedRequest> requests;
    for (ReceivedRequest& r : fake.Requests())
        if (r.target != "/avatar.png") requests.push_back(std::move(r));
    return requests;
}
