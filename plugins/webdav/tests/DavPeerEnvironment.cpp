/*
 * Starts the core and then the scripted peer once for the whole test program and lends them out by
 * reference, so Peer and Core may be called only between SetUp and TearDown.
 */
#include "DavPeerEnvironment.h"

#include <chrono>
#include <memory>

#include "webdav/DavHttpRequest.h"

using namespace std::chrono_literals;

namespace {

std::unique_ptr<LibraryCore> gCore;
std::unique_ptr<ScriptedHttpPeer> gPeer;

// Registered during static initialization, before the tests run; GoogleTest owns the object and
// deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DavPeerEnvironment);

}  // namespace

void DavPeerEnvironment::SetUp()
{
    gCore = std::make_unique<LibraryCore>();
    gPeer = std::make_unique<ScriptedHttpPeer>();
    DavHttpRequest::SetTimeouts({2000ms, 300ms});
}

void DavPeerEnvironment::TearDown()
{
    // Reverse order of SetUp: the peer goes while the core still exists.
    gPeer.reset();
    gCore.reset();
}

ScriptedHttpPeer& DavPeerEnvironment::Peer() { return *gPeer; }

LibraryCore& DavPeerEnvironment::Core() { return *gCore; }

DavPathName DavPeerEnvironment::PathOf(const std::string& url)
{
    DavPathName path;
    path.urlSrc.SetAnsiPath(url.c_str());
    return path;
}
