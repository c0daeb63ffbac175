// Creates objects of registered classes by name (pages, elements and views that the program
// names by their class rather than constructs directly).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vx::fw {

template <class Base>
class ClassFactory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;

    void Register(const std::string& name, Creator creator) { m_creators[name] = std::move(creator); }

    template <class Derived>
    void Register(const std::string& name)
    {
        Register(name, [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); });
    }

    bool IsRegistered(const std::string& name) const { return m_creators.count(name) != 0; }

    // Null for a name that was never registered.
    std::unique_ptr<Base> Create(const std::string& name) const
    {
        auto it = m_creators.find(name);
        return it == m_creators.end() ? nullptr : it->second();
    }

private:
    std::map<std::string, Creator> m_creators;
};

}  // namespace vx::fw
