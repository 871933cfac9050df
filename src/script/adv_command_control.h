#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/adv_translator.h"

namespace miravune {

// One script: its nodes, which it owns, and a current position from which it runs them through the
// translators of a factory, which it does not own. Of nodes with equal ids, a look-up finds the first.
// Application thread only.
class CAdvCommandControl {
public:
    // One call of `Execute` stops after this many commands, so that a cycle cannot freeze the window.
    static constexpr int kMostStepsPerCall = 100'000;

    // A list without a factory can be searched and edited but not run.
    explicit CAdvCommandControl(IAdvTranslatorFactory* factory = nullptr) : m_pFactory(factory) {}
    void SetTranslatorFactory(IAdvTranslatorFactory* factory) { m_pFactory = factory; }

    // Reads through `CFile` and makes the start node current. A failure is reported on standard error and
    // leaves the list as after `Reset`.
    bool Load(std::string_view path) { return _Load(path, true); }
    // The same, but a file that is not there is no trouble.
    bool LoadIfPresent(std::string_view path) { return _Load(path, false); }
    // The folder must exist. After a failure the file still holds a whole script.
    bool Save(std::string_view path);
    std::string GetPath() const { return m_Path; }
    // Both drop the nodes; `Clear` keeps the path.
    void Clear();
    void Reset();

    int GetNodeCount() const { return static_cast<int>(m_Nodes.size()); }
    CAdvCommand* GetNodeByIndex(int index) const;
    CAdvCommand* FindNode(AdvCommandId id) const;
    // Gives the node a fresh id first if it has none.
    AdvCommandId GetNodeId(CAdvCommand* node);
    AdvCommandId GetNext(AdvCommandId id) const;
    AdvCommandId GetLink(int index, AdvCommandId id) const;

    // `SetNext` returns the next node; the others return the node that was edited.
    CAdvCommand* SetNext(AdvCommandId id, AdvCommandId nextId);
    CAdvCommand* ClearNext(AdvCommandId id) { return ClearNodeNext(FindNode(id)); }
    CAdvCommand* SetLink(int index, AdvCommandId id, AdvCommandId targetId);
    CAdvCommand* ClearLink(int index, AdvCommandId id) { return SetLink(index, id, kNoCommandId); }

    void SetNodeNext(CAdvCommand* node, CAdvCommand* follower);
    CAdvCommand* ClearNodeNext(CAdvCommand* node);
    void SetNodeLink(int index, CAdvCommand* node, CAdvCommand* target);
    void ClearNodeLink(int index, CAdvCommand* node) { SetNodeLink(index, node, nullptr); }

    // Appends the node, with a fresh id if it has none, and returns its id.
    AdvCommandId AddNode(CAdvCommand node);
    // Appends the node as the start node; earlier start nodes get fresh ids.
    AdvCommandId AddStartNode(CAdvCommand node);
    // Next ids and links that name the node become 0. If it was current, its next node becomes current.
    void RemoveNode(CAdvCommand* node);
    void RemoveNodeById(AdvCommandId id) { RemoveNode(FindNode(id)); }
    void RemoveCurrent() { RemoveNode(m_pCurrent); }

    CAdvCommand* GetCurrent() const { return m_pCurrent; }
    AdvCommandId GetCurrentId() const { return m_pCurrent ? m_pCurrent->m_Id : kNoCommandId; }
    // An unknown id leaves no position.
    CAdvCommand* SetCurrent(AdvCommandId id) { return m_pCurrent = FindNode(id); }
    // Follows `m_pNext`; without one, the position stays and the result is null.
    CAdvCommand* MoveNext();

    // Runs commands until one asks to stop or the script ends. False only when there was nothing to run.
    // `outId`, which may be null, gets the position as each translator leaves it, before the advance: the
    // command just run, or the target of its jump.
    bool Execute(AdvCommandId* outId);
    bool Run() { return Execute(nullptr); }

private:
    using Nodes = std::vector<std::unique_ptr<CAdvCommand>>;

    bool _Load(std::string_view path, bool required);
    AdvCommandResult _Translate(CAdvCommand& node);
    AdvCommandId _FreshId();
    void _Index(CAdvCommand& node);
    void _Reindex();
    Nodes::iterator _FindEntry(const CAdvCommand* node);
    void _Retire(std::unique_ptr<CAdvCommand> node);

    IAdvTranslatorFactory* m_pFactory;
    Nodes m_Nodes;
    CAdvCommand* m_pCurrent = nullptr;
    std::string m_Path;

    std::unordered_map<AdvCommandId, CAdvCommand*> m_FirstById;
    uint32_t m_LargestId = 0;
    uint32_t m_LastGapId = 0;

    // Nodes dropped while a translator runs, which may still be reading one of them.
    Nodes m_Retired;
    int m_RunningTranslators = 0;
};

}  // namespace miravune
