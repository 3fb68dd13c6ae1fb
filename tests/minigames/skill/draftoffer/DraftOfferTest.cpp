/*
 * Plays the rookie draft through the level flow and checks what a pick writes to the career stats,
 * the uniform and the screen, and when. Load has to come first, since it looks up the draft, the
 * stats service and the level handler that the other helpers and tests use. Play then starts the
 * intro, WaitCards waits until the cards can be picked, and TapCard makes the pick. Further tests
 * cover repeated and early picks, a surplus offer and absent character components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "character/models/CharacterBase.h"
#include "character/stats/CharacterStatsService.h"
#include "character/team/TeamUniformManager.h"
#include "content/levels/default/DefaultLevels.h"
#include "core/levels/LevelSetup.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/ui/Button.h"
#include "minigames/skill/draftoffer/DraftOfferManager.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameSceneLevelHandler.h"
#include "minigames/skill/draftoffer/DraftPickButton.h"
#include "tests/minigames/MiniGameFlow.h"

namespace {

using engine::HapticPatterns;
using RuzaduVaved::CharacterStatsService;
using RuzaduVaved::TeamUniformManager;
using RuzaduVaved::GameSystem::GameState;
using namespace RuzaduVaved::DraftOffer;

// The shipped rookie draft (Lions, then Spartans), played through the level flow; picks are
// taps on the cards' sign buttons.
class DraftOfferTest : public duz::test::MiniGameFlowTest {
 protected:
  void Load(const char* id = "draft_rookie") {
    LoadGame({id});
    draft = engine::Object::FindObjectOfType<DraftOfferMiniGameHandler>(true);
    ASSERT_NE(draft, nullptr);
    stats = RuzaduVaved::Zorvik::GetService<CharacterStatsService>();
    ASSERT_NE(stats, nullptr);
    level = dynamic_cast<DraftOfferMiniGameSceneLevelHandler*>(Handler());
    ASSERT_NE(level, nullptr);
  }
  // card is a zero-based index; on the shipped draft 0 is the Lions and 1 the Spartans.
  DraftPickButton* Pick(int card) const { return draft->DraftOffer()->DraftPickButtons()[card].get(); }
  void TapCard(int card) { Tap(ScreenCentre(Pick(card))); }
  // Until the cards have popped in.
  bool WaitCards() {
    // Both conditions are needed: IsShown turns true while the cards are still growing, and full
    // scale follows about 0.3 seconds later.
    return RunUntil([this] {
      return draft->DraftOffer()->IsShown() && draft->DraftOffer()->transform()->localScale() == engine::Vector3::one();
    }, 5.0f);
  }
  // Counts the medium impact preset only, so other haptics do not disturb the result. The record
  // keeps growing, which is why a test clears it just before the tap it wants to measure.
  int MediumHaptics() const {
    const auto& all = HapticPatterns::Recorded();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const HapticPatterns::Record& r) {
      return r.kind == HapticPatterns::Kind::Preset && r.preset == HapticPatterns::PresetType::MediumImpact;
    }));
  }
  std::string Saved(const char* key) const {
    return RuzaduVaved::SaveSystem::SaveService::Get<std::string>(std::string(key), "");
  }

  DraftOfferMiniGameHandler* draft = nullptr;
  CharacterStatsService* stats = nullptr;
  DraftOfferMiniGameSceneLevelHandler* level = nullptr;
};

struct AgeCase {
  int age, expected;
};
// GoogleTest finds this by its name and uses it to print the parameter in place of a dump of its
// bytes.
void PrintTo(const AgeCase& c, std::ostream* out) { *out << "age " << c.age; }

class DraftOfferPick : public DraftOfferTest, public ::testing::WithParamInterface<AgeCase> {};

// Starts from known stats so that every change made by the pick shows. Championship goes from 4 to
// 5, and a second pick slipping through would make it 6. For the age, 30 plus 2 gives 32, 31 plus
// 1 also gives 32, and 40 stays at 40.
TEST_P(DraftOfferPick, WritesTheTeamAndTheCareerOnce) {
  Load();
  // The expected ages are worked out from these two steps, so the test stops here if the service
  // is configured with others.
  ASSERT_EQ(stats->maxIncrementAge, 2);
  ASSERT_EQ(stats->minIncrementAge, 1);
  stats->Age(GetParam().age);
  stats->Championship(4);
  stats->DraftIndex(1);
  stats->Fame(7);
  Play();
  ASSERT_TRUE(WaitCards());
  // Drops the haptics recorded during the intro, so the count of 1 below belongs to the tap alone.
  HapticPatterns::ClearRecorded();
  TapCard(1);
  EXPECT_EQ(stats->Age(), GetParam().expected);
  EXPECT_EQ(stats->Championship(), 5);
  EXPECT_EQ(stats->Team(), "spartans");
  EXPECT_EQ(stats->DraftIndex(), 2);
  // The fame of 7 set above has to turn up in the text of the remaining stats, which is printed if
  // it does not.
  EXPECT_NE(stats->RemainderStatsData().find("7"), std::string::npos) << stats->RemainderStatsData();
  EXPECT_EQ(level->TeamUniformManager()->TeamID(), "spartans");
  EXPECT_EQ(level->TeamUniformManager()->TeamIndex(), 2);
  EXPECT_TRUE(level->IsDraftButtonClicked());
  EXPECT_EQ(MediumHaptics(), 1);

  // Another tap, on the same card or the other, changes nothing.
  TapCard(0);
  TapCard(1);
  EXPECT_EQ(stats->Championship(), 5);
  EXPECT_EQ(stats->Team(), "spartans");
  EXPECT_EQ(stats->DraftIndex(), 2);
  EXPECT_EQ(MediumHaptics(), 1);
  // Card 0 was tapped after the pick was made, and it must not even be marked as clicked.
  EXPECT_FALSE(Pick(0)->IsClicked());
  EXPECT_TRUE(RunUntil([this] { return game->IsGameWon(); }, 5.0f));
}

// Below 31 the age grows by the larger step, from 31 by the smaller, and never past 40.
INSTANTIATE_TEST_SUITE_P(StartAges, DraftOfferPick,
                         ::testing::Values(AgeCase{18, 20}, AgeCase{30, 32}, AgeCase{31, 32}, AgeCase{40, 40}),
                         [](const auto& info) { return "Age" + std::to_string(info.param.age); });

// Follows the timeline in game seconds. Counted from the start, the flash appears at 1.25 and the
// cards are shown at 1.55 under a full flash, then reach full size as the flash fades out. Counted
// from the pick, the cards are hidden at 1.55 and the level is won at 3.0.
TEST_F(DraftOfferTest, TheFlashBringsTheCardsAndTakesThemAwayAndTheLevelIsWonThreeSecondsAfterThePick) {
  Load();
  float start = -1.0f;
  // Subscribed before Play, because the start is raised within it; the initial -1 makes the
  // assertion below fail if the event never came.
  draft->OnMiniGameStart().Subscribe([&start](auto*) { start = engine::Time::time(); });
  Play();
  ASSERT_GE(start, 0.0f);
  engine::Image* flash = draft->fadeImage.get();
  engine::Transform* cards = draft->DraftOffer()->transform();
  ASSERT_TRUE(RunUntil([flash] { return flash->color().a > 0.0f; }, 3.0f));
  EXPECT_NEAR(engine::Time::time() - start, 1.25f, 0.05f);
  EXPECT_EQ(cards->localScale(), engine::Vector3::zero());
  ASSERT_TRUE(RunUntil([this] { return draft->DraftOffer()->IsShown(); }, 1.0f));
  EXPECT_NEAR(engine::Time::time() - start, 1.55f, 0.05f);
  EXPECT_NEAR(flash->color().a, 1.0f, 0.05f);
  ctx.Seconds(0.3f);
  EXPECT_EQ(cards->localScale(), engine::Vector3::one());
  EXPECT_EQ(flash->color().a, 0.0f);

  TapCard(0);
  float picked = engine::Time::time();
  // Late enough for the icon's move, growth and fade to have ended, so the end values can be
  // compared, and early enough that the cards are still shown.
  ctx.Seconds(0.7f);
  // The picked team's icon comes to the middle, larger; the other fades; the glow comes up.
  DraftOfferUIHandler* ui = draft->DraftOffer();
  EXPECT_FLOAT_EQ(ui->references[0].teamIcon->rectTransform()->anchoredPosition().x, 540.0f);
  EXPECT_FLOAT_EQ(ui->references[0].teamIcon->transform()->localScale().x, 1.2f);
  EXPECT_EQ(ui->references[1].teamIcon->color().a, 0.0f);
  EXPECT_NEAR(ui->VIPLight()->color().a, 0.2f, 0.01f);
  EXPECT_TRUE(draft->returnCamera->isLive());

  ASSERT_TRUE(RunUntil([this] { return !draft->DraftOffer()->IsShown(); }, 2.0f));
  EXPECT_NEAR(engine::Time::time() - picked, 1.55f, 0.05f);
  EXPECT_EQ(draft->Count(), 2);
  // The scale is read two frames after IsShown turned false, not in the same frame.
  ctx.Frames(2);
  EXPECT_EQ(cards->localScale(), engine::Vector3::zero());
  auto* animator = engine::Object::FindObjectOfType<DraftOfferManager>()->GetComponent<engine::Animator>();
  // The animator may still be blending into the state, so a running transition is accepted too.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Approve") || animator->IsInTransition(0));
  ASSERT_TRUE(RunUntil([this] { return game->IsGameWon(); }, 3.0f));
  EXPECT_NEAR(engine::Time::time() - picked, 3.0f, 0.05f);
  // Runs on well past the win; a second win would move the level number beyond 1.
  ctx.Seconds(4.0f);
  EXPECT_EQ(levels->CurrentLevelNumber(), 1) << "won once";
  EXPECT_EQ(Lines("MiniGameCompleted").size(), 0u) << "the draft's handlers write no lines";
}

// Calls DraftTeam directly, so the refusal has to come from the pick itself and not from a button
// that cannot be tapped. The three calls fall before the start, right after it, and half a second
// later, still ahead of the flash at 1.25 seconds. The stats must keep their starting values, and
// a tap once the cards are up must still count.
TEST_F(DraftOfferTest, APickBeforeTheCardsHaveAppearedIsIgnored) {
  Load();
  Pick(0)->DraftTeam();  // before the start
  Play();
  Pick(0)->DraftTeam();  // started, behind the flash
  ctx.Seconds(0.5f);
  Pick(1)->DraftTeam();
  EXPECT_FALSE(level->IsDraftButtonClicked());
  EXPECT_EQ(stats->DraftIndex(), 0);
  EXPECT_EQ(stats->Team(), "zorvik");
  ASSERT_TRUE(WaitCards());
  TapCard(0);
  EXPECT_EQ(stats->Team(), "lions");
}

TEST_F(DraftOfferTest, MoreOffersThanCardsFillTheCardsThereAreAndSaySo) {
  // The level data is changed before Load, so the draft is built from three offers.
  auto* setup = engine::Resources::Load<RuzaduVaved::LevelSystem::LevelSetup>(content::levels::kDefaultLevelSetup);
  auto* rookie = dynamic_cast<DraftOfferSceneLevel*>(setup->poolSet->LevelDictionary()->at("draft_rookie").get());
  ASSERT_NE(rookie, nullptr);
  // Copies the first offer's data instead of sharing the pointer; otherwise renaming the team to
  // bulls would rename the Lions' offer as well.
  auto extra = std::make_shared<DraftData>(*rookie->teamAssets[0].draftData);
  extra->draftOfferData.team.teamID = "bulls";
  rookie->teamAssets.push_back({extra});
  Load();
  EXPECT_EQ(Lines("3 offers but 2 cards and 2 pick buttons").size(), 1u);
  EXPECT_EQ(Pick(0)->ReferencedTeamID(), "lions");
  EXPECT_EQ(Pick(1)->ReferencedTeamID(), "spartans");
  ctx.log().Clear();
}

// Without the character's uniform manager and animator parts the pick still writes the career,
// logs the missing manager and the level is won.
TEST_F(DraftOfferTest, AMissingUniformManagerOrCharacterAnimationIsLoggedAndTheDraftGoesOn) {
  Load();
  // The character can only be fetched after Load, and its components are destroyed before Play so
  // that the whole draft runs without them.
  engine::GameObject* character = level->Character()->gameObject();
  engine::Object::Destroy(character->GetComponent<TeamUniformManager>());
  engine::Object::Destroy(character->GetComponent<DraftOfferManager>());
  Play();
  ASSERT_TRUE(WaitCards());
  TapCard(1);
  EXPECT_EQ(stats->Team(), "spartans");
  EXPECT_EQ(Lines("no team uniform manager for the drafted team spartans").size(), 1u);
  ASSERT_TRUE(RunUntil([this] { return game->IsGameWon(); }, 4.0f));
  ctx.log().Clear();
}

}  // namespace
