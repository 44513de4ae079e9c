/*
 * Resets both menus on each enable, then starts a routine that swaps them after the wait, checking
 * each reference again before use.
 */
#include "game/base/FightUISkipFight.h"

#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"

void FightUISkipFight::OnEnable() {
    if (_winMenu) {
        _winMenu->SetActive(false);
    }
    if (_fightMenu) {
        _fightMenu->SetActive(true);
    }
    StartRoutine(ShowWin());
}

Engine::Routine FightUISkipFight::ShowWin() {
    co_await Engine::WaitForSeconds{kFightSeconds};
    if (_fightMenu) {
        _fightMenu->SetActive(false);
    }
    if (_winMenu) {
        _winMenu->SetActive(true);
    }
}
