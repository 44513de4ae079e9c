#pragma once
#include "game/balance/unlockables/Unlocker.h"

namespace Voral::Balance::Unlockables {

// Unlocks once enough stages have been passed: more than the unlockable asks for. An unlock uses
// up the count, so the next one waits for stages passed anew.
class PassedStagesUnlocker final : public Unlocker {
public:
    // An unlockable that waits for passed stages.
    class IPassedStagesUnlockable {
    public:
        virtual ~IPassedStagesUnlockable() = default;
        virtual int RequiredPassedStageCount() const = 0;
    };

    explicit PassedStagesUnlocker(int passedStages) : PassedStages(passedStages) {}

    // False for an unlockable without a stage count, and unless more stages than it requires have
    // been passed; else agrees and starts counting from 0 again.
    bool CheckUnlockPossibility(const IUnlockParams& unlockParams) override;

    int PassedStages;
};

}  // namespace Voral::Balance::Unlockables
