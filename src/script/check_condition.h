#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace miravune {

class CSaveData;

// Evaluates conditions such as VAR[12]>=3&&FLG[7]==1 over stores that it does not own. Comparisons bind
// more tightly than && and ||, which bind equally; all group from the left. Unknown characters are skipped.
// Application thread only.
class CCheckCondition {
public:
    // VAR[n] and FLG[n] read item `base` + n. Without a store they read 0.
    void SetVariables(const CSaveData* store, int base) { m_Variables = {store, base}; }
    void SetFlags(const CSaveData* store, int base) { m_Flags = {store, base}; }

    // True for an empty text. False for an unclosed bracket, unbalanced parentheses, or more than 1023
    // bytes before or after the names are replaced.
    bool IsCondition(std::string_view text) const;

private:
    struct Table {
        const CSaveData* store = nullptr;
        int base = 0;

        int Read(int number) const;
    };

    std::optional<std::string> _Substitute(std::string_view text) const;

    Table m_Variables;
    Table m_Flags;
};

}  // namespace miravune
