/*
 * The groundwork of both command families: a jump moves the script itself, and the pool looks
 * translators up by command type.
 */
#include "game/commands/adv_command_base.h"

#include "game/story/adv_scene.h"
#include "script/adv_command_control.h"

namespace miravune {

CAdvSceneCommand::CAdvSceneCommand(CAdvScene& scene) : m_Scene(scene), m_App(scene.GetApp()) {}

AdvCommandResult CAdvSceneCommand::_JumpIf(bool condition, CAdvCommandControl& script,
                                           const CAdvCommand& command) {
    if (!condition) return kGoOn;
    script.SetCurrent(script.GetLink(0, command.m_Id));
    // An advance from here would pass over the link's target.
    return AdvCommandResult::GoOnFromCurrent;
}

IAdvTranslator* CTranslatorPool::Create(int type) {
    const auto found = m_Translators.find(type);
    return found == m_Translators.end() ? nullptr : found->second.get();
}

}  // namespace miravune
