// The agent's buttons are pictures (the theme's or our own), without the
// stand-in letters for captions.
#include "AgentFixture.h"
#include "platform/vcl/SpeedButton.h"

namespace {

TEST_F(AgentTest, EveryButtonOfThePanelShowsAPictureAndNoCaption) {
  MakeAgent();
  for (TSpeedButton* button : {agent->StartCompile, agent->QXshow, agent->ExecShell,
                               agent->OpenPreset, agent->TrayButton}) {
    EXPECT_TRUE(button->HasGlyph()) << button->Name();
    EXPECT_EQ(button->Caption(), "") << button->Name();
  }
}

}  // namespace
