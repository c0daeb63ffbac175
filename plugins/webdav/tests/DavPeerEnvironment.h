// For a whole test program: the real core bound into its table cells, one scripted peer, and
// request time-outs short enough that a stalled reply fails at once.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "LibraryCore.h"
#include "webdav/DavPathName.h"
#include "ScriptedHttpPeer.h"

class DavPeerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static ScriptedHttpPeer& Peer();
    // The core with its host table, to which a test adds the host entries it answers.
    static LibraryCore& Core();
    static DavPathName PathOf(const std::string& url);
};
