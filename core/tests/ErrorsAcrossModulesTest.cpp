// Core errors raised in one module and caught in another: the core, this program and a module
// loaded as a plug-in. Nothing is allocated for them, so the sanitizer build checks that none
// leaks and none is freed.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include "CVxException.h"
#include "CoreSession.h"
#include "TestPaths.h"
#include "VxErrors.h"
#include "tables/CoreTable.h"

namespace {

class ErrorsAcrossModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves the module's functions at loading, so a missing one fails here and not
        // in the middle of a raise. RTLD_LOCAL keeps its symbols from serving modules loaded
        // later.
        module = dlopen(vxtest::BuildPath(RAISING_MODULE_PATH).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        raiseThroughCore = reinterpret_cast<void (*)(HFT, ASErrorCode)>(dlsym(module, "RaiseThroughCore"));
        raiseAndCatch = reinterpret_cast<ASErrorCode (*)(HFT, ASErrorCode)>(dlsym(module, "RaiseAndCatch"));
        ASSERT_NE(raiseThroughCore, nullptr);
        ASSERT_NE(raiseAndCatch, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when module may still be null.
        if (module) dlclose(module);
    }

    ASErrorCode CurrentCode() { return VX_ENTRY(session.core, Core_GetCurrentErrorCode)(); }

    CoreSession session;
    void* module = nullptr;
    void (*raiseThroughCore)(HFT, ASErrorCode) = nullptr;
    ASErrorCode (*raiseAndCatch)(HFT, ASErrorCode) = nullptr;
};

TEST_F(ErrorsAcrossModules, ARaiseInAModuleIsCaughtInTheProgramAndInTheModule)
{
    EXPECT_EQ(RaisedCode([&] { raiseThroughCore(session.core.table, kVxErrBadRecord); }), kVxErrBadRecord);
    EXPECT_EQ(CurrentCode(), kVxErrBadRecord);
    EXPECT_EQ(raiseAndCatch(session.core.table, kVxErrDiskFull), kVxErrDiskFull);
    EXPECT_EQ(CurrentCode(), kVxErrDiskFull);
}

TEST_F(ErrorsAcrossModules, RaisesInsideAHandlerLeaveTheHandledErrorAlone)
{
    try {
        raiseThroughCore(session.core.table, kVxErrBadRecord);
        ADD_FAILURE() << "the raise returned";
    } catch (CVxException* outer) {
        // The outer error is still being handled while fifteen more are raised and caught in the
        // module. If they took over its storage, the code read through outer afterwards would no
        // longer be kVxErrBadRecord.
        for (ASErrorCode code = 1; code <= 15; ++code) EXPECT_EQ(raiseAndCatch(session.core.table, code), code);
        EXPECT_EQ(outer->GetErrorCode(), kVxErrBadRecord);
    }
}

TEST_F(ErrorsAcrossModules, WithoutACoreTheModuleThrowsItsOwnErrorAndTheCoreKeepsItsCode)
{
    // Gives the core a known current code. The next raise gets no table and so cannot reach the
    // core, which must still report kVxErrNoMemory afterwards.
    RaisedCode([&] { raiseThroughCore(session.core.table, kVxErrNoMemory); });
    EXPECT_EQ(RaisedCode([&] { raiseThroughCore(nullptr, kVxErrFileNotFound); }), kVxErrFileNotFound);
    EXPECT_EQ(CurrentCode(), kVxErrNoMemory);
}

}  // namespace
