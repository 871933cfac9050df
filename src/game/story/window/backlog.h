#pragma once

#include <deque>
#include <string>

#include "game/story/window/spoken_line.h"

namespace miravune {

class CAdvScene;

struct BacklogEntry {
    std::string name;
    std::string text;
    std::string voice;  // empty for a line without one
    int volume = 0;
    int pan = 0;
};

// The lines shown lately, and a view of one of them in the place of the message window. Index 0 is the
// newest; an index outside the list is ignored. The game scene owns it. Application thread only.
class CBacklog : public CSpokenLine {
public:
    explicit CBacklog(CAdvScene& scene);

    void AddLog(BacklogEntry entry);
    // Also closes the view.
    void Clear();
    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    const BacklogEntry* GetEntry(int index) const;

    void Open(int index);
    void StepNewer();
    void StepOlder();
    void Close();
    void ShowEntry(int index);
    bool IsOpen() const { return m_Open; }
    int GetPosition() const { return m_Position; }

    bool HasVoice(int index) const;
    void PlayVoice(int index);
    bool CurrentHasVoice() const { return HasVoice(m_Position); }
    void PlayCurrentVoice() { PlayVoice(m_Position); }

private:
    CAdvScene& m_Scene;
    std::deque<BacklogEntry> m_Entries;
    int m_Position = 0;
    bool m_Open = false;
};

}  // namespace miravune
