#include "game/menus/save/save_slots.h"

#include <cstdio>

#include "game/app/game_app.h"
#include "game/menus/save/save_thumbnail.h"
#include "graphics/surface/surface_handle.h"
#include "host/file/folders.h"
#include "platform/util/system_util.h"

namespace miravune {
namespace {

std::string SlotFile(const char* stem, int slot, const char* extension) {
    char path[48];
    std::snprintf(path, sizeof path, "save\\%s%02d.%s", stem, slot + 1, extension);
    return path;
}

void StampAsSaved(CSaveData& store) {
    const auto item = [&](GameVariable name) -> int32_t& {
        return store.GetValueRef(static_cast<int>(name));
    };
    using enum GameVariable;
    item(IsSavedGame) = 1;
    GetLocalDateTime(item(SaveYear), item(SaveMonth), item(SaveDay), item(SaveHour), item(SaveMinute),
                     item(SaveSecond));
}

std::string& CommentOf(CSaveData& store) {
    return store.GetString(static_cast<int>(GameString::SaveComment));
}

bool IsInItsFile(const CSaveData& store) {
    CSaveData read = store;
    read.SetPath(store.GetPath());
    return read.Load() && read.HasSameItems(store);
}

}  // namespace

CSaveSlots::CSaveSlots(CGameApp& app) : m_App(app) {
    for (int slot = 0; slot < kCount; ++slot) {
        CSaveData& store = m_Stores[slot];
        store.SetPath(SlotFile("save", slot, "sav"));
        store.SetValueCount(app.m_GameVars.GetValueCount());
        store.SetStringCount(app.m_GameVars.GetStringCount());
        m_Unreadable[slot] = !store.Load() && !host::IsNameFree(store.GetPath());
    }
}

std::string CSaveSlots::GetThumbnailPath(int slot) { return SlotFile("image", slot, "bmp"); }

// Replacing the slot's file is the one step that decides. The global store goes before it, so that no saved
// game is ever ahead of that store; all that only describes the slot goes after it, so that nothing has to
// be taken back on a disk that has just refused a write.
SaveResult CSaveSlots::Save(int slot) {
    CSaveData game = m_App.m_GameVars;
    StampAsSaved(game);
    CommentOf(game) = CommentOf(m_Stores[slot]);

    bool complete = m_App.m_GlobalVars.Save();
    const SaveResult result = _Replace(slot, game);
    if (result == SaveResult::Failed) return result;

    complete &= _WriteThumbnail(slot);
    m_App.Config(ConfigItem::LastSavedSlot) = slot;
    complete &= m_App.m_Config.Save();
    return complete ? result : SaveResult::Incomplete;
}

SaveResult CSaveSlots::SetComment(int slot, const std::string& comment) {
    if (comment == CommentOf(m_Stores[slot])) return SaveResult::Saved;
    CSaveData game = m_Stores[slot];
    CommentOf(game) = comment;
    return _Replace(slot, game);
}

void CSaveSlots::WriteMissingFiles() const {
    for (int slot = 0; slot < kCount; ++slot) {
        const CSaveData& store = m_Stores[slot];
        if (m_Unreadable[slot] || !host::IsNameFree(store.GetPath())) continue;
        // A disk that refuses one would refuse them all, each with a line of its own.
        if (!store.Save()) return;
    }
}

SaveResult CSaveSlots::_Replace(int slot, CSaveData& store) {
    store.SetPath(m_Stores[slot].GetPath());
    const bool written = store.Save();
    // When only the very last step has failed, the new file stands.
    if (!written && !IsInItsFile(store)) return SaveResult::Failed;
    m_Stores[slot] = store;
    m_Unreadable[slot] = false;
    return written ? SaveResult::Saved : SaveResult::Incomplete;
}

bool CSaveSlots::_WriteThumbnail(int slot) const {
    // No picture is better than that of the game which was there before.
    const std::string path = GetThumbnailPath(slot);
    host::RemoveFile(path);
    CSurface thumbnail;
    ComposeThumbnail(thumbnail, m_Stores[slot], m_App.Config(ConfigItem::StillsForMovies) != 0);
    return thumbnail.SaveBitmap(path);
}

}  // namespace miravune
