// "ZevaDori" entries of documents and page views: the document's core document, page view,
// cabinet, selection, tool, saving, opening and info-bar entries, its undo and password entries,
// the page views' state and coordinate conversions; also hands the password encoders to the
// common library. Put in before the host tables are first looked up.
#pragma once

void InstallDocumentEntries();
