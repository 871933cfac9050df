#pragma once

#include <string>
#include <vector>

#include "game/records/id_name.h"

namespace miravune {

// Every choice that the player has ever taken, so that a replay offers only those. The game object owns
// it; it is loaded when built and saved when destroyed.
class CSelectRecord {
public:
    CSelectRecord() { Load(); }
    CSelectRecord(const CSelectRecord&) = delete;
    CSelectRecord& operator=(const CSelectRecord&) = delete;
    ~CSelectRecord() { Save(); }

    // A damaged file gives the entries before the damage.
    void Load();
    bool Save() const;

    // `choiceSet` is the id of the flow command that offered the choice.
    bool Has(int choiceSet, const std::string& text) const;
    void Add(int choiceSet, const std::string& text);

private:
    std::vector<CIdName> m_List;
};

}  // namespace miravune
