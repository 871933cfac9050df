#pragma once

#include <array>
#include <string>

#include "game/app/store_items.h"
#include "platform/file/save_data.h"

namespace miravune {

class CGameApp;

inline int32_t ItemOf(const CSaveData& store, GameVariable item) {
    return store.GetValue(static_cast<int>(item));
}
inline const std::string& ItemOf(const CSaveData& store, GameString item) {
    return store.GetString(static_cast<int>(item));
}

enum class SaveResult {
    Saved,
    Incomplete,  // The slot holds the new game, but the disk refused something that goes with it.
    Failed,      // The slot, its thumbnail and the last saved slot are as they were.
};

// The save slots and their files. A slot changes here only once its file has, so what is shown as saved is
// saved. Slots count from 0. The save screen owns it; application thread only.
class CSaveSlots {
public:
    static constexpr int kCount = 20;

    // Reads the files. One that cannot be read counts as empty, and is left alone until it is saved over.
    explicit CSaveSlots(CGameApp& app);

    const CSaveData& operator[](int slot) const { return m_Stores[slot]; }
    bool IsUsed(int slot) const { return ItemOf(m_Stores[slot], GameVariable::IsSavedGame) != 0; }
    // Whether saving would destroy something: a game, or a file that may hold one.
    bool HasSomethingToLose(int slot) const { return IsUsed(slot) || m_Unreadable[slot]; }
    static std::string GetThumbnailPath(int slot);

    // Saves the running game, under the comment that the slot has.
    SaveResult Save(int slot);
    SaveResult SetComment(int slot, const std::string& comment);
    void WriteMissingFiles() const;

private:
    SaveResult _Replace(int slot, CSaveData& store);
    bool _WriteThumbnail(int slot) const;

    CGameApp& m_App;
    std::array<CSaveData, kCount> m_Stores;
    std::array<bool, kCount> m_Unreadable{};
};

}  // namespace miravune
