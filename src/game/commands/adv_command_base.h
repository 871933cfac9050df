#pragma once

#include <memory>
#include <unordered_map>

#include "script/adv_command.h"
#include "script/adv_translator.h"

namespace miravune {

class CAdvCommandControl;
class CAdvScene;
class CGameApp;

// Carries out one type of command on the game scene.
class CAdvSceneCommand : public IAdvTranslator {
public:
    explicit CAdvSceneCommand(CAdvScene& scene);

protected:
    static constexpr AdvCommandResult kGoOn = AdvCommandResult::AdvanceAndGoOn;
    static constexpr AdvCommandResult kEndFrame = AdvCommandResult::AdvanceAndStop;

    // Goes on at the command's first link if `condition` holds, and else at the next command.
    static AdvCommandResult _JumpIf(bool condition, CAdvCommandControl& script, const CAdvCommand& command);

    CAdvScene& m_Scene;
    CGameApp& m_App;
};

// Holds one translator for each type of command, and lends it out. The game scene owns it.
class CTranslatorPool : public IAdvTranslatorFactory {
public:
    // Null, so that the command is passed over, for a type without a translator.
    IAdvTranslator* Create(int type) override;
    void Release(IAdvTranslator*) override {}

protected:
    explicit CTranslatorPool(CAdvScene& scene) : m_Scene(scene) {}

    template <class Translator>
    void _Add(int type) {
        m_Translators[type] = std::make_unique<Translator>(m_Scene);
    }

private:
    CAdvScene& m_Scene;
    std::unordered_map<int, std::unique_ptr<IAdvTranslator>> m_Translators;
};

}  // namespace miravune
