#pragma once
#include <gtest/gtest.h>

#include "content/ui/GameHud.h"
#include "engine/core/Ref.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "game/panels/AdCall.h"
#include "game/panels/DayReward.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/TempDir.h"

namespace Tests {

// The HUD with its reward panels on a store in a temporary folder, the bridge and the desktop's
// simulated SDK, whose videos last a second and are watched unless a test says otherwise. What the
// panels keep for a run of the application starts afresh with each test.
class PanelWorld : public PublisherFixture {
protected:
    PanelWorld() {
        EXPECT_TRUE(Engine::Storage::Open(folder.Path()));
        ForgetRun();
    }
    ~PanelWorld() override {
        Engine::Storage::Close();
        Engine::Time::SetTimeScale(1.0f);
        ForgetRun();
    }

    // The SDK and the bridge, then the HUD and its first frame.
    void Build() {
        Engine::SimulatedPublisherSdk::Install(
            Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
        CreateBridge();
        hud = Tilefleet::Content::GameHud::Build();
        Frames();
    }
    // The HUD made again on the same store, as in the next scene of the same run.
    void NextScene() { Rebuild(false); }
    // The same in the next run of the application.
    void NextRun() { Rebuild(true); }
    // A video of the simulated SDK and the frame its answer arrives on.
    void Watch() { Seconds(1.2); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    TempDir folder;
    Tilefleet::Content::GameHud::Layout hud;

private:
    void Rebuild(bool newRun) {
        for (const char* root : {"EventSystem", "Canvas", "PRB_Observer", "PhoneRealButtonsObserver"}) {
            Engine::Object::Destroy(Engine::GameObject::Find(root));
        }
        Frames();
        if (newRun) {
            ForgetRun();
        }
        hud = Tilefleet::Content::GameHud::Build();
        Frames();
    }
    static void ForgetRun() {
        Kestrow::DayReward::show = false;
        AdCall::winCount = 0;
    }
};

}  // namespace Tests
