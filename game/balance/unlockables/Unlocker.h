#pragma once

namespace Voral::Balance::Unlockables {

// A rule that decides whether one unlockable may be unlocked now. Rules with state (the money left,
// the stages counted) change it when they agree, so callers keep the rule and read it afterwards.
class Unlocker {
public:
    // What an unlocker is asked about; the kinds of unlockable add what their rules read.
    class IUnlockParams {
    public:
        virtual ~IUnlockParams() = default;
    };

    virtual ~Unlocker() = default;

    virtual bool CheckUnlockPossibility(const IUnlockParams& unlockParams) = 0;
};

}  // namespace Voral::Balance::Unlockables
