#pragma once

#include "script/adv_command.h"

namespace miravune {

// Any value not named here acts as `Stay`.
enum class AdvCommandResult {
    Stay = 0,             // Stop; the same node runs again at the next call.
    AdvanceAndStop = 1,   // Move to the node's next id and stop for this frame.
    AdvanceAndGoOn = 2,   // Move to the node's next id and run it at once.
    GoOnFromCurrent = 4,  // Run at once from where the translator moved the position.
};

// Carries out the commands of one type.
class IAdvTranslator {
public:
    virtual ~IAdvTranslator() = default;

    // May use and change the control that runs it, even load another script into it: `node` stays valid
    // until this returns.
    virtual AdvCommandResult Execute(CAdvCommand* node) = 0;
};

class IAdvTranslatorFactory {
public:
    virtual ~IAdvTranslatorFactory() = default;

    // Null skips the command.
    virtual IAdvTranslator* Create(int type) = 0;
    // Called once after each `Execute`.
    virtual void Release(IAdvTranslator* translator) = 0;
};

}  // namespace miravune
