// The stand-in for Evernote's command-line tool as a test sees it: a scratch folder where it logs
// its runs and copies its notes, and the exit code it ends with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"

class EvernoteStandIn {
public:
    EvernoteStandIn();
    ~EvernoteStandIn();
    EvernoteStandIn(const EvernoteStandIn&) = delete;
    EvernoteStandIn& operator=(const EvernoteStandIn&) = delete;

    // Registers the stand-in's folder as Evernote's installation in the scratch registry.
    static void Register();
    void ExitWith(int code) const;
    // Each run's arguments, one entry per run.
    std::vector<std::vector<std::string>> Runs() const;
    // The bytes of the n-th note it was given (from 1); empty when there is none.
    std::string Note(int n) const;

private:
    ScratchFolder m_scratch{"vx-enscript"};
    const std::filesystem::path& m_folder = m_scratch.Path();
};
