// libFuzzer's entry: each input is the body of a WebDAV server's reply, read as the client reads
// a listing, a lock and an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "webdav/DavXmlReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DavXmlReply reply;
    if (!reply.Load(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    for (xmlNode* response : reply.Elements("response")) {
        for (xmlNode* href : DavXmlReply::Children(response, "href")) DavXmlReply::Text(href);
        for (xmlNode* propstat : DavXmlReply::Children(response, "propstat"))
            for (xmlNode* prop : DavXmlReply::Children(propstat, "prop")) DavXmlReply::Text(prop);
    }
    std::wstring text;
    reply.OnlyElementText("locktoken", text);
    reply.OnlyElementText("owner", text);
    return 0;
}
