#pragma once

namespace InGamePopUps {

// The kinds of floating note, each with a preset of its own.
enum class PresetType { Unit = 0, Money = 1, Healty = 2, Attack = 3, Speed = 4 };

}  // namespace InGamePopUps
