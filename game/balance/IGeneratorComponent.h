#pragma once

namespace Voral::Balance {

class Generator;

// A module of the stage generator: fills its part of a fresh stage's sea.
class IGeneratorComponent {
public:
    virtual ~IGeneratorComponent() = default;
    virtual void Generate(Generator& generator) = 0;
};

}  // namespace Voral::Balance
