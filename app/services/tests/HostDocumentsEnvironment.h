// The real core under the host for the tests of its document handlers and logs, with the
// registry store, the XDG places and the temporary folder in a scratch folder, and small
// documents that stand for open viewer documents: the "ZevaDori" document entries the document
// module fills in the program answer for them here.
#pragma once

#include <filesystem>
#include <string>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

namespace hostdocs {

const std::filesystem::path& Scratch();
// The user's program folder, where the logs go.
std::filesystem::path UserFolder();
// A viewer document over a new PDF file of that name in the scratch folder, its pages alike
// (empty, 100 x 100 points unless the page entries say otherwise); open until the program ends.
AVDoc Document(const std::string& name, int pages = 1, const std::string& catalogEntries = "",
               const std::string& pageEntries = "/MediaBox [0 0 100 100]");
// A viewer document over an existing file; null when the core cannot open it.
AVDoc Open(const std::string& path);
PDDoc PDDocOf(AVDoc doc);
// The document's page view, as AVDocGetPageView_Internal answers.
AVPageView PageViewOf(AVDoc doc);
std::string PathOf(AVDoc doc);
// What AVAppGetNumDocs_Internal answers.
void SetOpenDocumentCount(ASInt32 count);
// The preference cabinet "kPreferences", loaded from the scratch registry.
Cab Preferences();

}  // namespace hostdocs
