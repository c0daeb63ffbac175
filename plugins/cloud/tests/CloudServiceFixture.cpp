#include "CloudServiceFixture.h"

#include <cstdlib>

#include "CQzCookieStore.h"
#include "CloudSettings.h"
#include "FakeCore.h"
#include "FakeIdleHost.h"
#include "QzHttpExchange.h"

CloudServiceFixture::CloudServiceFixture() { setenv("XDG_DATA_HOME", data.Path().c_str(), 1); }

void CloudServiceFixture::SetUp()
{
    fake::InstallCore();
    fake_idle::Install();
    fake.Reset();
    CQzCookieStore::Process().Clear();
    QzSetHttpTrustedCertificates("");
    SetCloudValue(L"Domain", ApiUrl());
}

CVeloxCloudService& CloudServiceFixture::Service()
{
    if (!service) service = std::make_unique<CVeloxCloudService>(ui);
    return *service;
}

void CloudServiceFixture::SetCloudValue(const wchar_t* name, const std::wstring& value)
{
    CQzRegKey key;
    ASSERT_TRUE(OpenCloudRegistryKey(key, true));
    key.SetString(name, value.c_str());
}

std::wstring CloudServiceFixture::CloudValue(const wchar_t* name)
{
    CQzRegKey key;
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
