#pragma once
#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {};

}  // namespace Engine
