// A cloud service over the fake cloud service: a scratch registry whose "Domain" names the fake,
// a scratch data folder for the avatar, the fake core with the idle-procedure host, and a fake
// user interface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CVeloxCloudService.h"
#include "FakeCloudService.h"
#include "FakeCloudUi.h"
#include "ScratchFolder.h"
#include "ScratchRegistry.h"

class CloudServiceFixture : public ::testing::Test {
protected:
    CloudServiceFixture();
    void SetUp() override;

    // Made on first use, so a test can change the registry before.
    CVeloxCloudService& Service();
    static void SetCloudValue(const wchar_t* name, const std::wstring& value);
    static std::wstring CloudValue(const wchar_t* name);
    static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }
    std::wstring ApiUrl() const { return Wide(fake.ApiUrl()); }
    // The requests the fake received, without the avatar downloads.
    std::vector<ReceivedRequest> ServiceRequests();

    FakeCloudService& fake = SharedFakeCloudService();
    ScratchRegistry registry;
    ScratchFolder data;
    FakeCloudUi ui;
    std::unique_ptr<CVeloxCloudService> service;
};
