/*
 * Plays the assets service from plain fields that a test sets. Init follows its script but does
 * not touch `ready`, so a test sets that by hand. The callbacks given to the loads are not called:
 * the code under test sees only the task's result.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/services/IParlenAssetsService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

// Init as scripted; every load answers `loadResult` at once with the given names.
class FakeParlenAssetsService : public RuzaduVaved::Framework::Backend::IParlenAssetsService, public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  // Answers both IsReady and IsMetaDataFetched, so the two cannot differ.
  bool ready = false;
  bool loadResult = true;
  Names names;

  engine::Task<> Init() override {
    Record("ParlenAssets.Init");
    return ScriptedTask(init, "ParlenAssets.Init");
  }
  bool IsReady() override { return ready; }
  bool IsMetaDataFetched() override { return ready; }
  engine::Task<bool> LoadMetaData(MetadataCallback, ErrorCallback, engine::CancellationToken) override {
    Record("ParlenAssets.LoadMetaData");
    return ScriptedTask<bool>({}, "LoadMetaData", loadResult);
  }
  engine::Task<bool> Load(Names assets, LoadCallback, ErrorCallback, ProgressCallback,
                          engine::CancellationToken) override {
    // Only the count is recorded: two names give `ParlenAssets.Load 2`.
    Record("ParlenAssets.Load " + std::to_string(assets.size()));
    return ScriptedTask<bool>({}, "Load", loadResult);
  }
  engine::Task<bool> LoadAll(LoadCallback, ErrorCallback, ProgressCallback, engine::CancellationToken) override {
    Record("ParlenAssets.LoadAll");
    return ScriptedTask<bool>({}, "LoadAll", loadResult);
  }
  MetadataMap GetMetaData() override { return {}; }
  Names GetNames() override { return names; }
  // A name gets a path whether or not `names` lists it: `a.png` gives `assets/a.png`.
  std::optional<std::string> GetPath(const std::string& name) override { return "assets/" + name; }
};

}  // namespace duz::test
