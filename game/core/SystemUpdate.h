#pragma once
#include <cstddef>
#include <vector>

namespace Voral::Core {

class IUpdateableSystem;

// A ship's per-physics-step chain: each system joins at the front, so a call runs the systems in
// the reverse order of their joining. Invoking allocates nothing. A system that joins while the
// chain runs is first called at the next invocation.
class SystemUpdate {
public:
    void Prepend(IUpdateableSystem& system) { _calls.push_back(&system); }
    // Takes the system out of the chain; not from inside the chain's own invocation.
    void Remove(const IUpdateableSystem& system);
    void Invoke() const;

    bool Empty() const { return _calls.empty(); }
    std::size_t Count() const { return _calls.size(); }

private:
    // In joining order; invoked from the back.
    std::vector<IUpdateableSystem*> _calls;
};

}  // namespace Voral::Core
