// The whole window for a few fixed scenes, against pictures a person looked at and accepted. The
// scenes (support/Scenes) set everything the frame reads; the web edition draws the same ones.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "Picture.h"
#include "Scene.h"
#include "support/Scenes.h"

// So that a failure names the scene rather than printing its bytes.
void PrintTo(const SceneStruct &Scene, std::ostream *Out)
{
    *Out << Scene.Name;
}

namespace {

class PictureTest : public ::testing::TestWithParam<SceneStruct> {
protected:
    void SetUp() override { ResetSceneState(); }
    void TearDown() override { ResetSceneState(); }
};

TEST_P(PictureTest, WindowShowsTheAcceptedPicture)
{
    DrawScene(GetParam());
    glFinish();
    EXPECT_TRUE(WindowMatchesPicture(GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, PictureTest, ::testing::ValuesIn(Scenes),
                         [](const ::testing::TestParamInfo<SceneStruct> &Info) {
                             std::string Name = Info.param.Name;
                             std::replace(Name.begin(), Name.end(), '-', '_');
                             return Name;
                         });

}  // namespace
