#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace miravune::test {

// Sets an environment variable while it lives. Make it before any thread starts.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_Name(name) {
        if (const char* previous = std::getenv(name)) m_Previous = previous;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_Previous ? setenv(m_Name, m_Previous->c_str(), 1) : unsetenv(m_Name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Previous;
};

}  // namespace miravune::test
