/*
 * Redraws the boss module's shield beam each frame from its own transform to Target.
 */
#include "game/battle/global/ShieldLineUpdate.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ShieldLine.h"

void ShieldLineUpdate::Update() {
    Voral::BossModule::ShieldLine::DrawBeam(lineRenderer.Get(), GetTransform(), Target.Get());
}
