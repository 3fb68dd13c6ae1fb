/*
 * Supplies the common ground of the physics tests: helpers that build boxes, balls and bodies, a
 * way to advance the engine by fixed steps, and a component that logs contacts. A test places its
 * objects, adds bodies to those that should move, then calls Steps and reads transforms or
 * velocities back. The contact component writes to a recorder that the test sets on it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// A fresh engine whose frames each run exactly one fixed step of 0.02 s.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  GameTestContext ctx;

  // The frame time equals the fixed step, so n frames advance physics n times: 50 steps are one
  // second at normal time scale.
  void Steps(int n) { ctx.Frames(n, kStep); }

  // With the default size the faces lie 0.5 from the position, so a box at z = 5 is entered by a
  // ray along +z at 4.5.
  engine::GameObject* Box(const std::string& name, engine::Vector3 position,
                          engine::Vector3 size = engine::Vector3::one(), bool trigger = false) {
    engine::GameObject* go = ctx.Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }

  engine::GameObject* Ball(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
    engine::GameObject* go = ctx.Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return go;
  }

  static engine::Rigidbody* Body(engine::GameObject* go, bool kinematic = false, bool gravity = true) {
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(gravity);
    return rb;
  }
};

// Writes each trigger and collision call it gets to a recorder as "<object> <call> <other>".
class ContactRecorder : public engine::Behaviour, public engine::ITriggerHandler, public engine::ICollisionHandler {
 public:
  // While this is null no calls are recorded, but the last* fields below are still updated.
  Recorder* recorder = nullptr;
  engine::Vector3 lastNormal;
  engine::Vector3 lastImpulse;
  int lastContactCount = 0;

  void OnTriggerEnter(engine::Collider* other) override { Add("trigger-enter", other->name()); }
  void OnTriggerExit(engine::Collider* other) override { Add("trigger-exit", other->name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Keep(c);
    Add("collision-enter", c.collider()->name());
  }
  void OnCollisionExit(const engine::Collision& c) override { Add("collision-exit", c.collider()->name()); }

 private:
  void Add(const char* what, const std::string& other) {
    if (recorder) recorder->Add(name() + " " + what + " " + other);
  }
  // A collision without contacts leaves lastNormal at its earlier value, so read it only when
  // lastContactCount is above zero.
  void Keep(const engine::Collision& c) {
    lastContactCount = c.contactCount();
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    lastImpulse = c.impulse();
  }
};

}  // namespace duz::test
