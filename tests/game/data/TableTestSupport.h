#pragma once
// Helpers for the configuration-table tests: small table files in a temporary assets folder, and loads stepped to
// their end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/config/ConfigTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace gg::testing {

class TableTest : public testsupport::EngineTest {
protected:
    /// Points the resources at a fresh folder holding only the tables written with WriteTable.
    void UseFixtureAssets() {
        std::filesystem::create_directories(assets.path() / "Resources" / "ExcelConfig");
        engine::Resources::SetRoot(assets.path());
    }

    void WriteTable(const std::string& name, const std::string& text) {
        std::ofstream(assets.path() / "Resources" / "ExcelConfig" / (name + ".json"), std::ios::binary) << text;
    }

    template <class T>
    T* MakeTable(const std::string& objectName = "Tables") {
        return engine::GameObject::Create(objectName)->AddComponent<T>();
    }

    /// Asks for the table and steps frames until its read has ended.
    template <class T>
    void LoadAndWait(T* table) {
        table->LoadConfigData();
        WaitForRead<T>();
    }

    template <class T>
    void WaitForRead() {
        ASSERT_TRUE(StepUntil([] { return T::LoadState() != ConfigLoadState::Loading; }, 2.0f))
            << "the read of " << typeid(T).name() << " did not end";
    }

    testsupport::TempDir assets;
};

}  // namespace gg::testing
