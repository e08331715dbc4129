// The start screen's tutorial line: a level's own hint replaces the pull-and-release line.
#include <gtest/gtest.h>

#include "game/ui/TutorialUI.h"
#include "tests/game/combat/CombatHarness.h"

TEST(TutorialUI, ShowsTheLevelsOwnHintAndThePullLineWhereThereIsNone) {
    struct Case {
        std::string level;
        std::string line;
    } cases[] = {{"1", "PULL & RELEASE TO JUMP"}, {"7", "SWIPE TO SWING THE BLADE"}};
    for (const Case& c : cases) {
        CombatTest::Level level(c.level);
        level.Frames(5);
        auto* tutorial = level.Find<Tovik::TutorialUI>();
        ASSERT_NE(tutorial, nullptr) << "the UI scene is up";
        EXPECT_EQ(tutorial->line->text, c.line) << "level " << c.level;
    }
}
