/*
 * Puts a level with only the HUD on the desktop platform, with its data in a temporary folder. The
 * constructor installs the platform before it registers and loads the level. Tests then find
 * widgets in the scene, tap them by screen position, let frames pass and read the save or the sent
 * reports.
 */
#pragma once

#include "core/analytics/Analytics.h"
#include "core/currencies/CurrencyViews.h"
#include "core/save/SaveFile.h"
#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "scenes/hud/Hud.h"
#include "support/ServicesTest.h"

namespace scenes {

/// A level that holds nothing but the HUD, over a new save.
class HudTest : public EngineTest {
protected:
    HudTest() {
        platform::InstallDesktop({.dataFolder = folder.Path(), .browserProgram = ""});
        Shared<Scenes>().Register("Level", [](GameObject& root) { BuildHud(root, true); });
        LoadLevel();
    }

    // May be called again in the middle of a test, to see what a reloaded level makes of the same
    // save.
    void LoadLevel() {
        Shared<Scenes>().Load("Level");
        RunFrames(2);
    }

    static SaveFile& Save() { return SaveFile::Instance(); }
    template <class T>
    static T* Find() {
        return Shared<Scenes>().Find<T>();
    }

    /// The label on show that reads so, or none.
    static Text* Shown(std::string_view text) {
        for (Text* label : Shared<Scenes>().FindAll<Text>()) {
            const GameObject& object = label->Object();
            // A label shrunk to nothing counts as hidden, even while its object is active.
            if (label->String() == text && object.IsActive() && object.WorldScale().x > 0) return label;
        }
        return nullptr;
    }

    void Tap(const Component* widget) {
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_NE(widget, nullptr);
        Shared<Input>().Press(widget->Object().Get<UiRect>().ScreenPoint());
        Shared<Input>().Release();
        RunFrames(3);
    }

    static std::vector<platform::SentReport> Reported(std::string_view name) {
        // Events go out one per call, so a report is found only if it is among the first twenty in
        // the queue.
        for (int queued = 0; queued < 20; ++queued) Analytics::SendNextEvent();
        return platform::Installed<platform::OfflineCustomAnalytics>().sent.Named(name);
    }

    // Members are built before the constructor's body runs, so the path is ready for
    // InstallDesktop.
    support::TempFolder folder;
};

}  // namespace scenes
