// What a document knows of the views that show it.
#pragma once

namespace vx::fw {

class DocumentViewLink {
public:
    virtual ~DocumentViewLink() = default;
    virtual void OnDocumentUpdate(DocumentViewLink* sender, long hint) = 0;
};

}  // namespace vx::fw
