#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace miravune {

// The commands of one scenario file that have ever run, so that skipping can stop at new text. The game
// scene owns it; it is saved when another file is opened and when it is destroyed.
class CReadRecord {
public:
    CReadRecord() = default;
    CReadRecord(const CReadRecord&) = delete;
    CReadRecord& operator=(const CReadRecord&) = delete;
    ~CReadRecord() { Save(); }

    // A path that is empty, absolute or would lead out of save\read gets no file: its record lasts only
    // until the next Open.
    bool Open(std::string_view scenarioPath);
    bool Save() const;
    void Clear();

    bool IsRead(int32_t id) const { return m_Index.contains(id); }
    void SetRead(int32_t id, bool read);

private:
    std::string m_Path;
    std::vector<int32_t> m_List;  // In the order in which they first ran, as in the file.
    std::unordered_set<int32_t> m_Index;
};

}  // namespace miravune
