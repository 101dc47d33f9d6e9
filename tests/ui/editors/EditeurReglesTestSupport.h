// The fixture of the editor rule tests, which run without windows: the
// settings reset, forces in N and lengths in mm shown with eight integer
// and three decimal digits, the built-in material library, the recording
// platform cleared with "." as its decimal mark (and given it back after).
#pragma once

#include "common/Module1.h"
#include "tests/support/core/RecordingPlatform.h"
#include "ui/services/MaterialLibrary.h"

#include <gtest/gtest.h>

namespace edtest {

inline platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

class EditeurReglesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        Module1::prefNbDigitEntier = 8;
        Module1::prefNbDigitDeci = 3;
        MaterialLibrary::LoadBuiltin();
        recorder().clear();
        recorder().separator = '.';
    }
    void TearDown() override { recorder().separator = '.'; }
};

} // namespace edtest
