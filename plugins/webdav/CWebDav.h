// The WebDAV client of one document: whether its URL exists and how large it is, what the
// server offers (DAV class 1, locking, exclusive write locks), the download into the working
// copy and the upload from it, and the document's exclusive write lock. Requests are
// synchronous, made from one thread; every failure leaves an operation as a raised core error
// (WebDavErrors.h), while a lock the server refuses is a result. The client keeps no lock state:
// a token comes from Lock and goes back in only by the caller's hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "DavHttpRequest.h"
#include "DavPathName.h"
#include "DavVersion.h"
#include "DavXmlReply.h"
#include "VxTypes.h"

class CWebDav {
public:
    // The result of Lock and RefreshLock when the lock is held; otherwise the refusing 4xx status
    // (or 501 from a server that does not know LOCK).
    static constexpr ASInt32 kLockHeld = 0;
    // The status text of a reply that gave none.
    static constexpr const wchar_t kUnspecifiedError[] = L"Unspecified webdav error.";

    // Binds the client to the document's URL; with withOptions asks what its folder offers.
    void Init(const DavPathName& path, bool withOptions);

    // HEAD when not known yet; true when the resource is there.
    bool Exists();
    // False when the server refused HEAD or failed at it (405, 5xx): nothing is known then.
    bool Head();
    void Options();
    // PROPFIND of the properties (the children of a D:prop) on the URL; the reply is left unread.
    void PropFind(const std::wstring& propertyList);
    bool SupportExclusiveWriteLock();
    // Writes the resource into the file from its first byte; a size of 0 asks the server first.
    void Get(int file, ASUns32 size);
    // Uploads the file's whole content, under the lock of the token when one is given, and, with
    // an expected version, only while the server's document is still that version: false, with
    // nothing uploaded, when it is not (412).
    bool Put(int file, const std::wstring* token, const DavVersion* expected = nullptr);
    // The version the last reply named.
    DavVersion ReplyVersion() const;
    // Creates the resource empty where the server says it is missing.
    void Create();

    // An exclusive write lock without expiry; token and owner are set only when it is held, each
    // only when the reply named it once. A resource locked by someone else gives 423: the token a
    // refusal names is never taken.
    ASInt32 Lock(std::optional<std::wstring>& token, std::optional<std::wstring>& owner);
    ASInt32 RefreshLock(const std::wstring& token);
    void UnLock(const std::wstring& token);

    bool IsDavCompliant() const { return m_isDavCompliant; }
    bool SupportsLocking() const { return m_supportsLocking; }
    // -1 not known yet, 0 absent, 1 present.
    int ExistsState() const { return m_exists; }
    ASUns32 ContentLength() const { return m_contentLength; }

private:
    using Header = std::pair<const char*, std::string>;

    void Open(const char* method, const std::wstring& target, std::initializer_list<Header> headers);
    // A failure names the caller's log name and line.
    void Send(const char* logName, int line = __builtin_LINE());
    void Send(const std::string& body, const char* logName, int line = __builtin_LINE());
    void SendFile(int file, uint64_t size, const char* logName, int line = __builtin_LINE());
    void Received(bool sent, const char* logName, int line);

    // The reply's header, when it can name a version in a request of ours.
    std::optional<std::string> Validator(const char* header) const;
    // The headers that make an upload wait for the server's document to be that version.
    void SetPrecondition(const DavVersion& expected);
    void SetResponseStatus();
    void CheckResponseStatus();
    void CheckPropStatStatus(int code, const std::wstring& reason);
    // A 4xx reply to a lock request is its result; anything else is raised.
    ASInt32 JudgeLockStatus(const char* logName, int line = __builtin_LINE());
    // A location on this server ("/path") with the document's scheme and server before it.
    std::wstring AbsoluteAddress(const std::wstring& location) const;
    // The token the reply's "Lock-Token" header names, when it is one usable URI.
    std::optional<std::wstring> LockTokenHeader() const;
    void LoadXMLDocument(const char* logName, int line = __builtin_LINE());
    // The property's element in the reply of a PROPFIND, or null.
    xmlNode* PropStat(const char* property);
    void SetIsDavCompliantOption();
    void SetLockingOption();
    std::string UrlText() const;

    DavHttpRequest m_request;
    DavXmlReply m_document;
    std::wstring m_url;
    std::wstring m_folder;
    bool m_isDavCompliant = false;
    bool m_supportsLocking = false;
    int m_status = 0;
    std::wstring m_statusText;
    int m_exists = -1;
    ASUns32 m_contentLength = 0;
};
