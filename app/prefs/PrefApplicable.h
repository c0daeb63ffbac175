// What the Preferences dialog's Apply walk asks of a page.
#pragma once

class PrefApplicable {
public:
    virtual ~PrefApplicable() = default;
    // Checks the page's values and writes those that changed; false refuses and stops the walk.
    virtual bool ValidateAndProcess() = 0;
};
