#pragma once

#include <string>
#include <string_view>

#include "core/registry/BaseService.h"
#include "engine/core/Event.h"

namespace RuzaduVaved::Services {

// A running score for the service's life, and the saved final and best scores.
class ScoreService : public BaseService<ScoreService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.Services.ScoreService";

  engine::Event<> OnScoreAdded;
  engine::Event<> OnScoreReset;

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.ScoreService"; }

  double CurrentScore() const { return currentScore; }
  // 0 for a value of 0 or less.
  void CurrentScore(double value) { currentScore = value <= 0 ? 0.0 : value; }
  double PreviousScore() const { return previousScore; }
  void PreviousScore(double value) { previousScore = value; }

  double FinalScore() const;
  void FinalScore(double value);
  double BestScore() const;
  void BestScore(double value);
  // Only a final score written directly above the best: Add raises the best at once.
  bool HasNewBestScore() const { return FinalScore() > BestScore(); }

  void Add(int amount);
  // Zeroes the running and the saved scores.
  void Reset();

 private:
  double currentScore = 0;
  double previousScore = 0;
};

}  // namespace RuzaduVaved::Services
