#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "tables/PDContentTypes.h"

namespace vx::core {

// The fonts installed on the system, read through fontconfig. A font handed out once stays
// valid as long as the core: the same family and style always give the same handle.
class SysFontCatalog {
public:
    struct Font {
        std::string family;
        std::string style;
        std::string file;
        int weight = 400;
        bool italic = false;
    };

    static SysFontCatalog& Get();
    static Font& FromHandle(PDSysFont font);
    static PDSysFont HandleOf(Font& font) { return reinterpret_cast<PDSysFont>(&font); }

    // Stops when the procedure returns false.
    void Each(const std::function<bool(Font&)>& proc);
    // The installed font fontconfig chooses for the attributes; null when it chooses none.
    Font* Match(const PDEFontAttrs& attrs);
    static void Describe(const Font& font, PDSysFontInfo& info);

private:
    Font& Keep(Font font);

    std::mutex m_mutex;
    std::deque<Font> m_fonts;
    std::map<std::pair<std::string, std::string>, Font*> m_byName;
};

}  // namespace vx::core
