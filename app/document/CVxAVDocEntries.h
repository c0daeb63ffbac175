// "ZevaDori" entries of documents and page views: the document's core document, page view,
// cabinet and tool, the page views' state and coordinate conversions. Put in before the host
// tables are first looked up.
#pragma once

void InstallDocumentEntries();
