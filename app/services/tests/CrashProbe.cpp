// A process that crashes: it installs the crash handler with its font list, names the document
// given (if any) as the front one, and raises SIGSEGV.
#include <signal.h>

#include "services/CrashReporter.h"
#include "Utf8.h"

int main(int argc, char** argv)
{
    if (!CrashReporter::Install()) return 2;
    CrashReporter::PrepareFontList();
    CrashReporter::SetFrontDocument(argc > 1 ? vx::Utf8::ToWide(argv[1], vx::Utf8Policy::Escape) : L"");
    raise(SIGSEGV);
    return 1;
}
