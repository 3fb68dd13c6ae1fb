/*
 * Keeps the running score in memory and writes it through to the save as the final score on each
 * Add, raising the best score when it is beaten.
 */
#include "core/score/ScoreService.h"

#include "core/save/SaveService.h"

namespace RuzaduVaved::Services {

using SaveSystem::SaveService;

double ScoreService::FinalScore() const { return SaveService::Get<double>(SaveKeyPrefix() + ".FinalScore", 0.0); }

void ScoreService::FinalScore(double value) { SaveService::Set<double>(SaveKeyPrefix() + ".FinalScore", value); }

double ScoreService::BestScore() const { return SaveService::Get<double>(SaveKeyPrefix() + ".BestScore", 0.0); }

void ScoreService::BestScore(double value) { SaveService::Set<double>(SaveKeyPrefix() + ".BestScore", value); }

void ScoreService::Add(int amount) {
  previousScore = currentScore;
  double sum = currentScore + amount;
  // The score never drops below zero: 5 plus -8 gives 0, while the previous score keeps the 5.
  currentScore = sum <= 0 ? 0.0 : sum;
  FinalScore(currentScore);
  if (FinalScore() > BestScore()) BestScore(FinalScore());
  OnScoreAdded.Raise();
}

void ScoreService::Reset() {
  currentScore = 0;
  previousScore = 0;
  FinalScore(0);
  BestScore(0);
  OnScoreReset.Raise();
}

}  // namespace RuzaduVaved::Services
