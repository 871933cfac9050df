/*
 * Holds a script as a list of nodes and walks it by running a translator for the current one. An
 * index maps an id to the first node that bears it, and Execute advances by ids, not by pointers.
 * A translator may change the list while it runs, even remove its own node; nodes dropped in that
 * time are kept in a retired list until the outermost translator has returned.
 */
#include "script/adv_command_control.h"

#include <algorithm>
#include <limits>

#include "host/file/replace_file.h"
#include "host/trouble.h"
#include "platform/file/file.h"
#include "script/adv_script_file.h"

namespace miravune {
namespace {

// Fresh ids lie above this one.
constexpr uint32_t kLastReservedId = 2;

bool IsLinkIndex(int index) { return index >= 0 && index < CAdvCommand::kLinkCount; }

}  // namespace

bool CAdvCommandControl::_Load(std::string_view path, bool required) {
    // The caller's text may belong to a node that is about to go.
    std::string ownPath(path);
    Reset();
    const auto bytes = ReadDataFile(ownPath);
    if (!bytes || !AdvScriptFile::Read(*bytes, [this](CAdvCommand&& node) { AddNode(std::move(node)); })) {
        // An absent script is reported only when required; one that was read but does not parse is
        // reported in either case.
        if (bytes || required)
            host::ReportTrouble(ownPath, bytes ? "damaged, or not a script" : "the script cannot be loaded");
        // Reading hands over nodes one at a time, so some may already be in the list when it
        // fails.
        Reset();
        return false;
    }
    SetCurrent(kStartCommandId);
    m_Path = std::move(ownPath);
    return true;
}

bool CAdvCommandControl::Save(std::string_view path) {
    if (!host::ReplaceFile(path, AdvScriptFile::Write(m_Nodes))) return false;
    m_Path = path;
    return true;
}

void CAdvCommandControl::Clear() {
    for (auto& node : m_Nodes) _Retire(std::move(node));
    m_Nodes.clear();
    m_pCurrent = nullptr;
    _Reindex();
}

void CAdvCommandControl::Reset() {
    Clear();
    m_Path.clear();
}

CAdvCommand* CAdvCommandControl::GetNodeByIndex(int index) const {
    return index >= 0 && index < GetNodeCount() ? m_Nodes[index].get() : nullptr;
}

CAdvCommand* CAdvCommandControl::FindNode(AdvCommandId id) const {
    const auto found = m_FirstById.find(id);
    return found == m_FirstById.end() ? nullptr : found->second;
}

AdvCommandId CAdvCommandControl::GetNodeId(CAdvCommand* node) {
    if (!node) return kNoCommandId;
    if (node->m_Id == kNoCommandId) {
        node->m_Id = _FreshId();
        _Reindex();
    }
    return node->m_Id;
}

AdvCommandId CAdvCommandControl::GetNext(AdvCommandId id) const {
    const CAdvCommand* node = FindNode(id);
    return node ? node->m_NextId : kNoCommandId;
}

AdvCommandId CAdvCommandControl::GetLink(int index, AdvCommandId id) const {
    const CAdvCommand* node = FindNode(id);
    return node && IsLinkIndex(index) ? node->m_Link[index] : kNoCommandId;
}

CAdvCommand* CAdvCommandControl::SetNext(AdvCommandId id, AdvCommandId nextId) {
    CAdvCommand* node = FindNode(id);
    if (!node) return nullptr;
    node->m_NextId = nextId;
    // The id is stored even when no node bears it yet; the result is then null, as it is for an
    // unknown first id.
    return node->m_pNext = FindNode(nextId);
}

CAdvCommand* CAdvCommandControl::SetLink(int index, AdvCommandId id, AdvCommandId targetId) {
    CAdvCommand* node = FindNode(id);
    if (node && IsLinkIndex(index)) node->m_Link[index] = targetId;
    return node;
}

void CAdvCommandControl::SetNodeNext(CAdvCommand* node, CAdvCommand* follower) {
    if (!node) return;
    node->m_NextId = GetNodeId(follower);
    node->m_pNext = follower;
}

CAdvCommand* CAdvCommandControl::ClearNodeNext(CAdvCommand* node) {
    SetNodeNext(node, nullptr);
    return node;
}

void CAdvCommandControl::SetNodeLink(int index, CAdvCommand* node, CAdvCommand* target) {
    if (node && IsLinkIndex(index)) node->m_Link[index] = GetNodeId(target);
}

AdvCommandId CAdvCommandControl::AddNode(CAdvCommand node) {
    if (node.m_Id == kNoCommandId) node.m_Id = _FreshId();
    node.m_pNext = FindNode(node.m_NextId);
    // Each node has its own allocation, so pointers to it stay good when the list grows.
    CAdvCommand& added = *m_Nodes.emplace_back(std::make_unique<CAdvCommand>(std::move(node)));
    _Index(added);
    return added.m_Id;
}

AdvCommandId CAdvCommandControl::AddStartNode(CAdvCommand node) {
    // The index keeps the first holder of an id, so the old entry has to go before the new node
    // can take it. With a largest id of 7 the old start node becomes 8, and references to id 1 now
    // lead to the new node.
    m_FirstById.erase(kStartCommandId);
    for (const auto& old : m_Nodes) {
        if (old->m_Id != kStartCommandId) continue;
        old->m_Id = _FreshId();
        _Index(*old);
    }
    node.m_Id = kStartCommandId;
    AddNode(std::move(node));
    for (const auto& other : m_Nodes) {
        if (other->m_pNext && other->m_NextId == kStartCommandId) other->m_pNext = m_Nodes.back().get();
    }
    return kStartCommandId;
}

void CAdvCommandControl::RemoveNode(CAdvCommand* node) {
    if (!node) return;
    const AdvCommandId id = node->m_Id;
    for (const auto& other : m_Nodes) {
        if (other->m_NextId == id) ClearNodeNext(other.get());
        if (other->m_pNext == node) other->m_pNext = nullptr;
        std::ranges::replace(other->m_Link, id, kNoCommandId);
    }
    const auto entry = _FindEntry(node);
    if (entry == m_Nodes.end()) return;
    // The loop above has cleared the next id of a node that followed itself, so the removed node
    // is not chosen again.
    if (m_pCurrent == node) SetCurrent(node->m_NextId);
    _Retire(std::move(*entry));
    m_Nodes.erase(entry);
    _Reindex();
}

// Follows the stored pointer, where Execute follows ids. A follower that is not listed leaves the
// current node as it is.
CAdvCommand* CAdvCommandControl::MoveNext() {
    CAdvCommand* next = m_pCurrent ? m_pCurrent->m_pNext : nullptr;
    if (!next) return nullptr;
    // `SetNodeNext` accepts a follower that is not in the list.
    const bool isListed = next == FindNode(m_pCurrent->m_NextId) || _FindEntry(next) != m_Nodes.end();
    return isListed ? m_pCurrent = next : nullptr;
}

bool CAdvCommandControl::Execute(AdvCommandId* outId) {
    using enum AdvCommandResult;
    if (!m_pFactory || !m_pCurrent) return false;
    // The limit returns control to the caller even when the script runs in a circle. Factory and
    // current node are tested anew each time, since a translator can take either away.
    for (int step = 0; step < kMostStepsPerCall && m_pFactory && m_pCurrent; ++step) {
        // Kept by value, as the translator may remove the node; GetNext then gives kNoCommandId.
        const AdvCommandId id = m_pCurrent->m_Id;
        AdvCommandResult result = AdvanceAndGoOn;
        if (id != kStartCommandId) {
            result = _Translate(*m_pCurrent);
            // Names the node that is current before the advance. Passing the start node does not
            // write it.
            if (outId) *outId = GetCurrentId();
        }
        if (result == AdvanceAndStop || result == AdvanceAndGoOn) SetCurrent(GetNext(id));
        if (result != AdvanceAndGoOn && result != GoOnFromCurrent) break;
    }
    return true;
}

AdvCommandResult CAdvCommandControl::_Translate(CAdvCommand& node) {
    // The translator may change `m_pFactory`, but must go back where it came from.
    IAdvTranslatorFactory& factory = *m_pFactory;
    IAdvTranslator* translator = factory.Create(node.m_Type);
    if (!translator) return AdvCommandResult::AdvanceAndGoOn;
    ++m_RunningTranslators;
    const AdvCommandResult result = translator->Execute(&node);
    factory.Release(translator);
    // Translators can nest through Execute, so only the outermost frees the retired nodes, and
    // only after Release, when its translator no longer needs them.
    if (--m_RunningTranslators == 0) m_Retired.clear();
    return result;
}

AdvCommandId CAdvCommandControl::_FreshId() {
    // Ids count as unsigned: an empty list gives 3, a largest of 7 gives 8, and an id of -1 counts
    // as the maximum and leads to the gap search.
    if (m_LargestId < std::numeric_limits<uint32_t>::max()) {
        return static_cast<AdvCommandId>(std::max(m_LargestId, kLastReservedId) + 1);
    }
    // No larger id is left: take the lowest gap.
    m_LastGapId = std::max(m_LastGapId, kLastReservedId + 1);
    while (FindNode(static_cast<AdvCommandId>(m_LastGapId))) ++m_LastGapId;
    return static_cast<AdvCommandId>(m_LastGapId);
}

void CAdvCommandControl::_Index(CAdvCommand& node) {
    // A later node with the same id stays in the list but cannot be found by id.
    if (node.m_Id != kNoCommandId) m_FirstById.try_emplace(node.m_Id, &node);
    m_LargestId = std::max(m_LargestId, static_cast<uint32_t>(node.m_Id));
}

void CAdvCommandControl::_Reindex() {
    m_FirstById.clear();
    m_LargestId = 0;
    m_LastGapId = 0;
    // Goes in list order, so when the first holder of an id has gone, the next one takes its
    // place.
    for (const auto& node : m_Nodes) _Index(*node);
}

CAdvCommandControl::Nodes::iterator CAdvCommandControl::_FindEntry(const CAdvCommand* node) {
    return std::ranges::find(m_Nodes, node, &Nodes::value_type::get);
}

void CAdvCommandControl::_Retire(std::unique_ptr<CAdvCommand> node) {
    // With no translator running, the node is destroyed when this call ends.
    if (m_RunningTranslators > 0) m_Retired.push_back(std::move(node));
}

}  // namespace miravune
