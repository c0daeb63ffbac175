// A cloud service over the fake cloud service: a scratch home whose registry's "Domain" names the
// fake and whose data folder keeps the avatar, the real core with the idle-procedure host, and a fake
// user interface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cloud/Common/CVeloxCloudService.h"
#include "FakeCloudService.h"
#include "FakeCloudUi.h"
#include "LibraryCore.h"
#include "ScratchHome.h"

// The client's process state made fresh and its registry's "Domain" naming the fake: what every
// test against the fake starts with.
void PointCloudClientAt(FakeCloudService& fake);

class CloudServiceFixture : public ::testing::Test {
public:
    static void SetCloudValue(const wchar_t* name, const std::wstring& value);

protected:
    void SetUp() override;

    // Made on first use, so a test can change the registry before.
    CVeloxCloudService& Service();
    static std::wstring CloudValue(const wchar_t* name);
    static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }
    std::wstring ApiUrl() const { return Wide(fake.ApiUrl()); }
    // The requests the fake received, without the avatar downloads.
    std::vector<ReceivedRequest> ServiceRequests();

    FakeCloudService& fake = SharedFakeCloudService();
    ScratchHome home;
    LibraryCore core;
    FakeCloudUi ui;
    std::unique_ptr<CVeloxCloudService> service;
};
