// A shared library that is opened when one of its functions is first asked for, not at start:
// the libraries it brings along (a browser engine, a network stack) stay out of every process
// that never uses it. Once open it stays open for the life of the process, as a linked library
// would, so the functions it gave out stay valid.
#pragma once

#include <mutex>
#include <string>

namespace vx {

class OnDemandLibrary {
public:
    // A path, or a bare file name looked up as the dynamic loader looks up libraries.
    explicit OnDemandLibrary(std::string file) : m_file(std::move(file)) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The function's address; null when the library cannot be opened or lacks it. Thread-safe.
    void* Symbol(const char* name);
    template <typename Function>
    bool Resolve(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }
    // Why the library could not be opened; empty while it is open or not yet asked for.
    const std::string& Error() const { return m_error; }

private:
    void Open();

    std::string m_file;
    std::once_flag m_once;
    void* m_handle = nullptr;
    std::string m_error;
};

}  // namespace vx
