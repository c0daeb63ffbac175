// libFuzzer's entry: each input is a reply of the cloud service, parsed and then read member by
// member as the client reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cloud/Common/CJsonDocument.h"
#include "Utf8.h"

namespace {
// Reads every named member of the root the way the client does, by its path; the walk follows
// the links the parser made, so a deep reply needs no deep stack here.
void ReadMembers(const CJsonDocument& reply)
{
    for (const JsonValue* value = reply.Root() ? reply.Root()->firstChild : nullptr; value; value = value->nextSibling) {
        if (!value->name) continue;
        std::wstring path = vx::Utf8::ToWide(value->name, vx::Utf8Policy::Replace);
        std::wstring text;
        int32_t number = 0;
        bool flag = false;
        reply.GetString(path, text);
        reply.GetInt(path, number);
        reply.GetBool(path, flag);
        for (const JsonValue* child = value->firstChild; child; child = child->nextSibling)
            if (child->name) reply.GetString(path + L"\\" + vx::Utf8::ToWide(child->name, vx::Utf8Policy::Replace), text);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CJsonDocument reply(reinterpret_cast<const char*>(data), size);
    ReadMembers(reply);
    return 0;
}
