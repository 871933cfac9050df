#pragma once

#include "game/commands/adv_command_base.h"

namespace miravune {

// The commands of a flow file; see FlowCommandType.
class CFlowTranslatorFactory final : public CTranslatorPool {
public:
    explicit CFlowTranslatorFactory(CAdvScene& scene);
};

}  // namespace miravune
