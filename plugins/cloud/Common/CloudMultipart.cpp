/*
 * Puts the multipart body of an upload together as one byte string. A candidate has two uses:
 * whole, it closes the form, and without its last two hyphens it separates the parts. Each field
 * is written with the delimiter that follows it, so the next can start at once. BoundaryParameter
 * and Body must be given the same candidate, or the header will not match the body.
 */
#include "CloudMultipart.h"

#include <cstdio>

#include "Utf8.h"

namespace {

std::string Narrow(const std::wstring& text) { return vx::Utf8::FromWide(text, vx::Utf8Policy::Replace); }

// The delimiter: the candidate without its last two hyphens.
std::string Delimiter(const std::string& candidate) { return candidate.substr(0, candidate.size() - 2); }

void AppendFormDataField(std::string& body, const std::string& name, const std::string& value,
                         const std::string& delimiter)
{
    body += "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n" + delimiter;
}

}  // namespace

std::string CloudMultipart::Candidate(uint64_t value)
{
    // The longest text is 6 + 13 + 16 + 6 = 41 characters and a terminator, which fits.
    char text[48];
    std::snprintf(text, sizeof text, "------VeloxBoundary%llX------", static_cast<unsigned long long>(value));
    return text;
}

// In the body a delimiter is two hyphens and then the boundary, so those two are cut off here: for
// the value 0x1F the parameter is "----VeloxBoundary1F----".
std::string CloudMultipart::BoundaryParameter(const std::string& candidate) { return Delimiter(candidate).substr(2); }

std::string CloudMultipart::Body(const std::string& candidate, const S3UploadInfo& info, const std::string& email,
                                 const std::string& fileName, std::string_view file)
{
    const std::string delimiter = Delimiter(candidate);
    std::string body = "\r\n" + delimiter;
    const std::pair<const char*, std::string> fields[] = {
        {"key", Narrow(info.guid)},        {"Content-Type", ".pdf"},          {"AWSAccessKeyId", Narrow(info.accessKey)},
        {"policy", Narrow(info.policy)},   {"signature", Narrow(info.signature)}, {"acl", "private"},
        {"success_action_status", "200"}, {"docId", "0"}};
    for (const auto& [name, value] : fields) AppendFormDataField(body, name, value, delimiter);
    body += "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + fileName +
            "\" \r\nContent-Type: application/pdf\r\n\r\n";
    body.append(file);
    body += "\r\n" + delimiter;
    AppendFormDataField(body, "email", email, delimiter);
    // The last field gets the whole candidate, whose two extra hyphens mark the end of the form.
    AppendFormDataField(body, "filename", fileName, candidate);
    return body;
}
