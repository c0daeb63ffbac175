// The root of an XML tree: only its children are written, after the XML declaration.
#pragma once

#include "CQzXMLNode.h"

class CQzXMLDocument : public CQzXMLNode {
public:
    CQzXMLDocument() : CQzXMLNode(nullptr) {}

    bool WriteToStream(ASStream stream) override;
};
