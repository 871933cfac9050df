#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace miravune::test {

// Sets a variable of the environment, or removes it, while this lives. XDG_RUNTIME_DIR set to a
// TempFolder gives a test named objects of its own.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : m_Name(std::move(name)) {
        if (const char* before = std::getenv(m_Name.c_str())) m_Before = before;
        _Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { _Set(m_Before); }

private:
    void _Set(const std::optional<std::string>& value) {
        value ? setenv(m_Name.c_str(), value->c_str(), 1) : unsetenv(m_Name.c_str());
    }

    std::string m_Name;
    std::optional<std::string> m_Before;
};

}  // namespace miravune::test
