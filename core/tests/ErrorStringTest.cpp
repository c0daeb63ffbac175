/*
 * Checks the texts that belong to error codes: those built into the core, those given with a raise
 * and those registered at run time. Most checks raise or register a code through the tables and
 * then fetch its text with TextOf. The later tests cover registration from several threads, the
 * number of codes available before one could repeat, and the handling of short or missing buffers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

class ErrorStrings : public ::testing::Test {
protected:
    // Besides returning the text, it checks that the call hands back the caller's own buffer.
    std::string TextOf(ASErrorCode code)
    {
        char buffer[512];
        EXPECT_EQ(VX_ENTRY(session.as, AS_GetErrorString)(code, buffer, sizeof buffer), buffer);
        return buffer;
    }

    CoreSession session;
};

TEST_F(ErrorStrings, EveryCodeTheCoreRaisesCarriesASentenceOfItsOwn)
{
    const ASErrorCode codes[] = {
        kVxErrGeneral,         kVxErrNoMemory,         kVxErrBadParameter,    kVxErrNoFileSysProc,
        kVxErrBadRecord,       kVxErrTooManyFiles,     kVxErrUnsupportedType, kVxErrDamagedFile,
        kVxErrSaveRestricted,  kVxErrWrongPassword,    kVxErrUnknownSecurityHandler,
        kVxErrNoPages,         kVxErrDocBusy,          kVxErrFileNotFound,    kVxErrPathNotFound,
        kVxErrAccessDenied,    kVxErrSharingViolation, kVxErrFileExists,      kVxErrDiskFull,
    };
    std::set<std::string> texts;
    for (ASErrorCode code : codes) {
        // The code goes through a real raise first, so the test also proves that it arrives
        // unchanged before its text is fetched.
        const ASErrorCode raised = RaisedCode([&] { VX_ENTRY(session.core, Core_RaiseError)(code, __FILE__, __LINE__, "t"); });
        EXPECT_EQ(raised, code);
        const std::string text = TextOf(raised);
        EXPECT_GT(text.size(), 10u) << std::hex << code;
        EXPECT_EQ(text.back(), '.') << text;
        // With position 0, rfind looks only at the start of the text: it gives 0 if the numeric
        // fallback stands there and npos otherwise.
        EXPECT_NE(text.rfind("Error 0x", 0), 0u) << text << ": a catalogued code is no bare number";
        texts.insert(text);
    }
    // The set drops duplicates, so two codes with the same text would leave it smaller than the
    // array.
    EXPECT_EQ(texts.size(), std::size(codes)) << "no two codes share a text";
    EXPECT_EQ(TextOf(0x400D0057), "Error 0x400D0057.") << "a code of no catalogue";
}

TEST_F(ErrorStrings, AReportedMessageIsTheCodesText)
{
    RaisedCode([&] { VX_ENTRY(session.core, Core_RaiseErrorWithMessage)("URL Blocked.", 10, 0, __FILE__, __LINE__); });
    EXPECT_EQ(TextOf(10), "URL Blocked.");
}

TEST_F(ErrorStrings, AFailureInsideMuPdfAddsItsDetailToTheCataloguedText)
{
    std::string path = CoreSession::Folder() + "/no-objects.pdf";
    // The header passes for a PDF, but there is no object from which a repair could rebuild the
    // document, so the open fails.
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs("%PDF-1.7\nplain words, no objects\n", file);
    std::fclose(file);
    EXPECT_EQ(RaisedCode([&] { session.Open(path); }), kVxErrDamagedFile);
    std::string text = TextOf(kVxErrDamagedFile);
    // The catalogued sentence comes first and ends with a line break. Whatever follows is the
    // detail, whose wording is left unchecked.
    const std::string catalogued = "The file is damaged and could not be repaired.\n";
    EXPECT_EQ(text.substr(0, catalogued.size()), catalogued);
    EXPECT_GT(text.size(), catalogued.size());
}

TEST_F(ErrorStrings, RegisteredTextsGetCodesOfTheirOwnOnAnyThread)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i) texts.push_back("Upload failed: " + std::to_string(i));
    std::vector<ASErrorCode> codes(texts.size());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread takes every fourth text from its own number on: thread 1 registers 1, 5,
            // 9 and so on up to 61. No two threads write the same element of codes, so the vector
            // needs no lock.
            for (size_t i = t; i < texts.size(); i += 4)
                codes[i] = VX_ENTRY(session.as, AS_RegisterErrorString)(4, texts[i].c_str());
        });
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(std::set<ASErrorCode>(codes.begin(), codes.end()).size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // The 4 passed at registration comes back in the top four bits of the code, hence
        // 0x40000000.
        EXPECT_EQ(codes[i] & 0xF0000000, 0x40000000);
        EXPECT_GT(VxErrorSystem(codes[i]), kVxErrSysOS) << "a system of its own";
        EXPECT_EQ(TextOf(codes[i]), texts[i]);
    }
}

// A plug-in registers its message at every failure and tells the failures apart by their codes.
TEST_F(ErrorStrings, EveryRegistrationIsANewCodeAndOnlyTheNewestKeepTheirTexts)
{
    const auto registered = [&](const std::string& text) {
        return VX_ENTRY(session.as, AS_RegisterErrorString)(4, text.c_str());
    };
    const ASErrorCode first = registered("Locked");
    const ASErrorCode again = registered("Locked");
    EXPECT_NE(again, first) << "the same text registered again";
    EXPECT_EQ(TextOf(first), "Locked");
    EXPECT_EQ(TextOf(again), "Locked");
    // A message given with a raise replaces the text registered for that code.
    RaisedCode([&] { VX_ENTRY(session.core, Core_RaiseErrorWithMessage)("Locked by another user.", again, 423, __FILE__, __LINE__); });
    EXPECT_EQ(TextOf(again), "Locked by another user.");

    std::set<ASErrorCode> codes{first, again};
    ASErrorCode last = again;
    std::string text;
    // Two codes exist already and 0xFFFF - 2 = 65533 more are added, 65535 in all. A single
    // repeated code would leave the set below 0xFFFF.
    for (unsigned i = 0; i < 0xFFFF - 2; ++i) codes.insert(last = registered(text = "Upload failed: " + std::to_string(i)));
    EXPECT_EQ(codes.size(), 0xFFFFu) << "no code comes round again before the system's every code was given";
    EXPECT_EQ(TextOf(last), text);
    char expected[32];
    std::snprintf(expected, sizeof expected, "Error 0x%08X.", static_cast<unsigned>(again));
    EXPECT_EQ(TextOf(again), expected) << "an old registration's text is let go";
}

TEST_F(ErrorStrings, TheCallersBufferIsAlwaysTerminated)
{
    char small[8];
    // Filling with 'x' ensures that a terminator found later was written by the call.
    std::fill(std::begin(small), std::end(small), 'x');
    VX_ENTRY(session.as, AS_GetErrorString)(kVxErrNoPages, small, sizeof small);
    // Eight bytes hold seven characters and the terminator, so the sentence is cut after "The
    // doc".
    EXPECT_STREQ(small, "The doc");
    char one[1] = {'x'};
    VX_ENTRY(session.as, AS_GetErrorString)(kVxErrNoPages, one, 1);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(VX_ENTRY(session.as, AS_GetErrorString)(kVxErrNoPages, nullptr, 0), nullptr);
}
