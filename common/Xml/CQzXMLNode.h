// A node of a small in-memory XML tree: name, joined text, attributes and owned children.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "VxTypes.h"

class CQzData;

enum QzXMLNodeType {
    kQzXMLSpecialText = 0,  // text came from a "#" node such as a CDATA section
    kQzXMLElement = 1,
    kQzXMLTextElement = 2,
    kQzXMLBareText = 3,
    kQzXMLComment = 4,
    kQzXMLDocument = 5,
    kQzXMLProcessingInstruction = 6,  // name: the target, text: the data
};

class CQzXMLNode {
public:
    explicit CQzXMLNode(CQzXMLNode* parent);
    CQzXMLNode(const CQzXMLNode&) = delete;
    CQzXMLNode& operator=(const CQzXMLNode&) = delete;
    virtual ~CQzXMLNode();

    virtual bool WriteToStream(ASStream stream);

    void Clear();
    bool LoadXML(const wchar_t* text);
    void AddChild(CQzXMLNode* child);
    bool RemoveNode(CQzXMLNode* child);

    bool SetAttribute(const std::wstring& name, const std::wstring& value);
    std::wstring GetAttribute(const char* name, bool* found = nullptr) const;
    void RemoveAttribute(const char* name);
    bool WriteToCQzData(CQzData* out) const;

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    CQzXMLNode* GetParent() const { return m_parent; }
    const std::vector<CQzXMLNode*>& GetChildren() const { return m_children; }
    const std::map<std::string, std::wstring>& GetAttributes() const { return m_attributes; }
    void SetEscapeMarkup(bool escape) { m_escapeMarkup = escape; }

protected:
    // The node and its subtree as UTF-8; false when a name cannot be converted.
    bool Serialize(std::string& out) const;
    static bool WriteBytes(ASStream stream, const std::string& bytes);

private:
    bool SerializeElement(std::string& out) const;
    std::string Escape(const std::wstring& text, bool attribute) const;

    bool m_escapeMarkup = true;
    std::wstring m_name;
    std::wstring m_text;
    int m_type = kQzXMLElement;
    CQzXMLNode* m_parent;
    std::vector<CQzXMLNode*> m_children;
    std::map<std::string, std::wstring> m_attributes;
};
