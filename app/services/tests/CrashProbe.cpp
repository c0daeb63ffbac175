// A process that crashes: it installs the crash handler with its font list, names the document
// given (if any) as the front one, and raises SIGSEGV.
#include <signal.h>

#include "services/CrashReporter.h"
#include "NativePath.h"

int main(int argc, char** argv)
{
    if (!CrashReporter::Install()) return 2;
    CrashReporter::PrepareFontList();
    CrashReporter::SetFrontDocument(argc > 1 ? vx::NativePath::FromBytes(argv[1]) : L"");
    raise(SIGSEGV);
    return 1;
}
