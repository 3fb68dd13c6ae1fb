/*
 * Tests the dependency injection container: how bindings are declared, how objects are made and
 * injected, and how long they live. Start makes the bound singles, initializes them and has them
 * ticked with the engine's frames, and destroying the container disposes them. Helper classes
 * count their constructions or write to a recorder, so the tests can compare identity, number and
 * order. A parameterized part checks that each way of making a component runs Construct before
 * Awake. The rest covers failures: missing bindings, cycles, ambiguity and destroyed components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injectable.h"
#include "engine/di/PrefabFactory.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;

namespace {

// The count is static and outlives a test, so the fixture sets it back to zero before each one
// that reads it.
struct Counter {
  static inline int made = 0;
  Counter() { ++made; }
};

class IFoo {
 public:
  virtual ~IFoo() = default;
  virtual int foo() const = 0;
};
class IBar {
 public:
  virtual ~IBar() = default;
  virtual int bar() const = 0;
};
// IBar first in the bases so that the IFoo sub-object sits at an offset.
class FooBar : public IBar, public IFoo {
 public:
  using Interfaces = std::tuple<IFoo, IBar>;
  static inline int made = 0;
  FooBar() { ++made; }
  int foo() const override { return 1; }
  int bar() const override { return 2; }
};

class Settings : public Asset {
 public:
  int value = 7;
};

// Constructor injection of a pointer, a reference and a value; method injection afterwards.
class Consumer {
 public:
  using ConstructorArgs = std::tuple<IFoo*, const Settings&, std::string>;
  Consumer(IFoo* foo, const Settings& settings, std::string label) : foo(foo), settings(&settings), label(std::move(label)) {}
  // Runs after the constructor. A parameter of type DiContainer* receives the very container that
  // does the injection, without being bound by the test.
  void Construct(DiContainer* container, IBar* bar) {
    this->container = container;
    this->bar = bar;
  }
  IFoo* foo;
  // Holds the address of the reference passed in, so a test can tell the bound instance from a
  // copy of it.
  const Settings* settings;
  std::string label;
  DiContainer* container = nullptr;
  IBar* bar = nullptr;
};

// Records the order of its calls: made, Initialize, Dispose.
class Named {
 public:
  // Calling the virtual name() works here because Construct runs on a finished object; from
  // Named's constructor the derived override would not be reached.
  void Construct(Recorder* rec) {
    this->rec = rec;
    rec->Add(name() + ".made");
  }
  virtual ~Named() = default;
  virtual std::string name() const = 0;
  Recorder* rec = nullptr;
};

// Each letter gives a type of its own, so several of these can be bound in one container as
// separate singles.
template <char Id>
class Lifecycle : public Named, public IInitializable, public IDisposable {
 public:
  using Interfaces = std::tuple<IInitializable, IDisposable>;
  std::string name() const override { return std::string(1, Id); }
  void Initialize() override { rec->Add(name() + ".Initialize"); }
  void Dispose() override { rec->Add(name() + ".Dispose"); }
};
using LifeA = Lifecycle<'A'>;
using LifeC = Lifecycle<'C'>;
// B needs C, which is bound after it, so C is made first.
class LifeB : public Lifecycle<'B'> {
 public:
  using ConstructorArgs = std::tuple<LifeC*>;
  // The pointer itself is not used; listing LifeC in ConstructorArgs is what makes the container
  // build it first.
  explicit LifeB(LifeC*) {}
};

// One object takes part in all three tick phases and in initialization, so a single record shows
// how they follow each other.
class Ticker : public ITickable, public ILateTickable, public IFixedTickable, public IInitializable {
 public:
  using Interfaces = std::tuple<ITickable, ILateTickable, IFixedTickable, IInitializable>;
  void Construct(Recorder* rec) { this->rec = rec; }
  void Tick() override { rec->Add("Tick"); }
  void LateTick() override { rec->Add("LateTick"); }
  void FixedTick() override { rec->Add("FixedTick"); }
  void Initialize() override { rec->Add("Initialize"); }
  Recorder* rec = nullptr;
};

class UpdateRecorder : public Behaviour {
 public:
  // Set by the test and not injected; it must be set before the first frame, since the update
  // methods use it unchecked.
  Recorder* rec = nullptr;

 protected:
  void FixedUpdate() override { rec->Add("FixedUpdate"); }
  void Update() override { rec->Add("Update"); }
  void LateUpdate() override { rec->Add("LateUpdate"); }
};

// A component with method injection that records Construct and Awake with its object's name.
class InjectedPart : public Behaviour, public Injectable<InjectedPart> {
 public:
  // Static because Awake has to record even when nothing was injected, and the instances are made
  // by builders and the container.
  static inline Recorder* sink = nullptr;
  void Construct(Counter* counter) {
    this->counter = counter;
    sink->Add(gameObject()->name() + ".Construct");
  }
  Counter* counter = nullptr;

 protected:
  // A null counter means that Construct has not run yet, and the suffix makes that visible in the
  // record.
  void Awake() override { sink->Add(gameObject()->name() + (counter ? ".Awake" : ".Awake-uninjected")); }
};

class PartFactory : public PrefabFactory<InjectedPart> {
 public:
  using PrefabFactory::PrefabFactory;
};

// Not bound by any of the tests, so whatever asks for it in Construct cannot be injected.
struct Missing {};
class NeedsMissing {
 public:
  void Construct(Missing*) {}
};
// Declared ahead because the two classes name each other in Construct, which is the cycle that the
// container has to detect.
class Loop;
class LoopPartner {
 public:
  void Construct(Loop*) {}
};
class Loop {
 public:
  void Construct(LoopPartner*) {}
};

// Shows that Install passes its arguments on to the installer's constructor. It binds the address
// of the context's own recorder, so injected objects and tests share one record.
class BindRecorder : public Installer {
 public:
  explicit BindRecorder(Recorder& rec) : rec_(rec) {}
  void InstallBindings(DiContainer& c) override { c.Bind<Recorder>().FromInstance(&rec_); }

 private:
  Recorder& rec_;
};

class DiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::made = 0;
    FooBar::made = 0;
    InjectedPart::sink = &ctx.recorder();
    container.Install<BindRecorder>(ctx.recorder());
  }
  GameTestContext ctx;
  // Declared after ctx and therefore destroyed before it, so objects disposed along with the
  // container can still write to the recorder.
  DiContainer container;
};

}  // namespace

TEST_F(DiTest, SingleIsSharedAndTransientIsNewEachTime) {
  container.Bind<Counter>().AsSingle();
  EXPECT_EQ(container.Resolve<Counter>(), container.Resolve<Counter>());
  EXPECT_EQ(Counter::made, 1);

  DiContainer transient;
  transient.Bind<Counter>().AsTransient();
  Counter* a = transient.Resolve<Counter>();
  Counter* b = transient.Resolve<Counter>();
  EXPECT_NE(a, b);
  // Three in all: the one single from above and two transients.
  EXPECT_EQ(Counter::made, 3);
  // Counts bindings and not objects: one transient binding gives one result, however many
  // instances it made before.
  EXPECT_EQ(transient.ResolveAll<Counter>().size(), 1u);
}

TEST_F(DiTest, InterfacesAndSelfResolveToTheSameSingle) {
  container.BindInterfacesAndSelfTo<FooBar>().AsSingle();
  FooBar* self = container.Resolve<FooBar>();
  IFoo* foo = container.Resolve<IFoo>();
  IBar* bar = container.Resolve<IBar>();
  // IFoo is not the first base, so its address differs from that of the object. The check passes
  // only if the container converts the pointer properly and does not hand out the bare object
  // address.
  EXPECT_EQ(foo, static_cast<IFoo*>(self));
  EXPECT_EQ(bar, static_cast<IBar*>(self));
  EXPECT_EQ(foo->foo(), 1);
  EXPECT_EQ(bar->bar(), 2);
  EXPECT_EQ(FooBar::made, 1);

  DiContainer onlyInterfaces;
  onlyInterfaces.BindInterfacesTo<FooBar>().AsSingle();
  // Without "self" the concrete class cannot be resolved, so the next line casts back from both
  // interfaces to show that they lead to one object.
  EXPECT_FALSE(onlyInterfaces.HasBinding<FooBar>());
  EXPECT_EQ(dynamic_cast<FooBar*>(onlyInterfaces.Resolve<IFoo>()), dynamic_cast<FooBar*>(onlyInterfaces.Resolve<IBar>()));
}

TEST_F(DiTest, ToBindsAnInterfaceToAConcreteClass) {
  container.Bind<IFoo>().To<FooBar>().AsSingle();
  IFoo* foo = container.Resolve<IFoo>();
  EXPECT_EQ(foo->foo(), 1);
  EXPECT_EQ(foo, container.Resolve<IFoo>());
  // FooBar implements IBar as well, but only the type named in Bind can be resolved.
  EXPECT_FALSE(container.HasBinding<IBar>());
}

TEST_F(DiTest, FromInstanceFromFactoryAndFromResource) {
  Settings local;
  container.Bind<Settings>().FromInstance(&local);
  EXPECT_EQ(container.Resolve<Settings>(), &local);

  int calls = 0;
  DiContainer* seen = nullptr;
  DiContainer factories;
  factories.Bind<IFoo>()
      .FromFactory([&](DiContainer& c) {
        ++calls;
        seen = &c;
        return std::make_shared<FooBar>();
      })
      .AsSingle();
  IFoo* made = factories.Resolve<IFoo>();
  EXPECT_EQ(made, factories.Resolve<IFoo>());
  // AsSingle keeps what the factory returned, so two resolves make one call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, &factories);

  Resources::Register("DiTestSettings", [] {
    auto s = std::make_shared<Settings>();
    s->value = 42;
    return s;
  });
  DiContainer resources;
  resources.Bind<Settings>().FromResource("DiTestSettings").AsSingle();
  Settings* loaded = resources.Resolve<Settings>();
  ASSERT_NE(loaded, nullptr);
  // The container hands out the object that Resources itself holds, not a copy of it.
  EXPECT_EQ(loaded, Resources::Load<Settings>("DiTestSettings"));
  EXPECT_EQ(loaded->value, 42);

  DiContainer missing;
  // Binding succeeds although the resource does not exist; the error comes at Resolve and carries
  // the resource's name.
  missing.Bind<Settings>().FromResource("DiTestNoSuchResource");
  try {
    missing.Resolve<Settings>();
    FAIL() << "a missing resource resolved";
  } catch (const DiException& e) {
    EXPECT_NE(std::string(e.what()).find("DiTestNoSuchResource"), std::string::npos) << e.what();
  }
}

TEST_F(DiTest, ConstructorAndMethodInjection) {
  Settings settings;
  container.Bind<Settings>().FromInstance(&settings);
  container.BindInterfacesTo<FooBar>().AsSingle();
  container.Bind<std::string>().FromInstance(std::make_shared<std::string>("label"));
  container.Bind<Consumer>().AsSingle();
  Consumer* c = container.Resolve<Consumer>();
  EXPECT_EQ(c->foo, container.Resolve<IFoo>());
  EXPECT_EQ(c->settings, &settings);
  EXPECT_EQ(c->label, "label");
  EXPECT_EQ(c->container, &container);
  EXPECT_EQ(c->bar, container.Resolve<IBar>());

  // Makes a separate object although a single is bound, and the caller owns it. Its dependencies
  // still come from the same container, so the injected IBar is the shared one.
  std::unique_ptr<Consumer> own = container.Instantiate<Consumer>();
  EXPECT_NE(own.get(), c);
  EXPECT_EQ(own->bar, c->bar);

  Consumer existing(nullptr, settings, "x");
  // For an object made by the caller only Construct is run, so the null foo and the label "x" from
  // its constructor stay as they are.
  container.Inject(existing);
  EXPECT_EQ(existing.bar, c->bar);
}

TEST_F(DiTest, InitializeInBindingOrderAndDisposeInReverse) {
  {
    // A child container, so that the recorder is found in the parent while the end of this block
    // destroys the container and triggers the disposal.
    DiContainer c(&container);
    c.BindInterfacesAndSelfTo<LifeA>().AsSingle();
    c.BindInterfacesAndSelfTo<LifeB>().AsSingle();
    c.BindInterfacesAndSelfTo<LifeC>().AsSingle();
    EXPECT_TRUE(ctx.recorder().calls().empty()) << "made before Start";
    c.Start();
    // Marks the end of the block's own work: what follows the bar in the record was written while
    // c was being destroyed.
    ctx.recorder().Add("|");
  }
  // Objects are made in binding order except where a dependency comes first, hence A, C, B.
  // Initialize and Dispose ignore that exception: they go by binding order A, B, C and its
  // reverse.
  EXPECT_EQ(ctx.recorder().Joined(),
            "A.made C.made B.made A.Initialize B.Initialize C.Initialize | C.Dispose B.Dispose A.Dispose");
}

TEST_F(DiTest, TickablesTickEveryFrameAfterTheComponentCalls) {
  auto* updater = ctx.Create("updater")->AddComponent<UpdateRecorder>();
  updater->rec = &ctx.recorder();
  ctx.Frame(0.02f);  // the component starts
  // Drops what the starting frame recorded, so the record begins with the container's Start.
  ctx.recorder().Clear();
  container.BindInterfacesTo<Ticker>().AsSingle();
  container.Start();
  ctx.Frame(0.02f);  // one fixed step per frame
  ctx.Frame(0.02f);
  // In each phase the components come first and the container's objects after them: Update before
  // Tick, and likewise for the fixed and late phases.
  const std::string frame = " FixedUpdate FixedTick Update Tick LateUpdate LateTick";
  EXPECT_EQ(ctx.recorder().Joined(), "Initialize" + frame + frame);
}

namespace {
struct LateTicker : Installer {
  void InstallBindings(DiContainer& c) override { c.BindInterfacesTo<Ticker>().AsSingle(); }
};
// Installs more while it is being initialized.
class InstallsOnInitialize : public IInitializable {
 public:
  using Interfaces = std::tuple<IInitializable>;
  void Construct(DiContainer* c) { container = c; }
  // Goes back into the container while its Start is still initializing objects; the added Ticker
  // must be neither missed nor initialized twice.
  void Initialize() override { container->Install<LateTicker>(); }
  DiContainer* container = nullptr;
};
}  // namespace

TEST_F(DiTest, InstallingIntoAStartedContainerStartsTheNewBindings) {
  container.Start();
  container.Install<LateTicker>();
  // Installing into a started container initializes the new objects at once, without a second
  // Start and before any frame has run.
  EXPECT_EQ(ctx.recorder().Joined(), "Initialize");
  ctx.Frame();
  // No FixedTick appears, because this one default frame does not reach a fixed step.
  EXPECT_EQ(ctx.recorder().Joined(), "Initialize Tick LateTick");
}

TEST_F(DiTest, AnInitializeThatInstallsMoreInitializesThemOnce) {
  container.BindInterfacesTo<InstallsOnInitialize>().AsSingle();
  container.Start();
  EXPECT_EQ(ctx.recorder().Joined(), "Initialize");
}

TEST_F(DiTest, AGoneContainerNoLongerTicks) {
  auto sub = container.CreateSubContainer();
  sub->BindInterfacesTo<Ticker>().AsSingle();
  sub->Start();
  ctx.Frame();
  // Destroys the sub-container, as this is its owner. The frame after it must add nothing to the
  // record, so the ticking has to end with the container.
  sub.reset();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "Initialize Tick LateTick");
}

// Each way of making a component through the container runs Construct before Awake.
struct ConstructCase {
  // One way of making a component: make gets a container with a Counter bound and a template, and
  // expected is the record it must leave.
  const char* name;
  std::function<void(DiContainer&, const Prefab&)> make;
  const char* expected;
};

void PrintTo(const ConstructCase& c, std::ostream* os) { *os << c.name; }

class ConstructBeforeAwake : public ::testing::TestWithParam<ConstructCase> {};

TEST_P(ConstructBeforeAwake, InOrder) {
  GameTestContext ctx;
  InjectedPart::sink = &ctx.recorder();
  DiContainer container;
  container.Bind<Counter>().AsSingle();
  Prefab prefab("Part", [](GameObject& root) {
    root.AddComponent<InjectedPart>();
    GameObject::Create("child", root.transform())->AddComponent<InjectedPart>();
    GameObject* hidden = GameObject::Create("hidden", root.transform());
    // Switched off before the component is added, so its Awake does not run. The expected records
    // therefore hold hidden.Construct but no hidden.Awake: injection also reaches inactive
    // objects.
    hidden->SetActive(false);
    hidden->AddComponent<InjectedPart>();
  });
  GetParam().make(container, prefab);
  EXPECT_EQ(ctx.recorder().Joined(), GetParam().expected);
}

// The function at the end turns each case's name into a test name, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Di, ConstructBeforeAwake,
    ::testing::Values(
        ConstructCase{"TemplateCopy", [](DiContainer& c, const Prefab& p) { c.InstantiatePrefab(p); },
                      "Part(Clone).Construct child.Construct hidden.Construct Part(Clone).Awake child.Awake"},
        ConstructCase{"Factory",
                      [](DiContainer& c, const Prefab& p) {
                        c.BindFactory<PartFactory>(p);
                        // Create returns the component and not the object; it is the one on the
                        // root of the copy, as the name check shows.
                        InjectedPart* part = c.Resolve<PartFactory>()->Create();
                        EXPECT_EQ(part->gameObject()->name(), "Part(Clone)");
                      },
                      "Part(Clone).Construct child.Construct hidden.Construct Part(Clone).Awake child.Awake"},
        ConstructCase{"CopyOfALiveObject",
                      [](DiContainer& c, const Prefab& p) {
                        // Made without the container, so it wakes uninjected; only the copy made
                        // from it through the container gets Construct. Copying an object already
                        // called "Part(Clone)" adds a second "(Clone)".
                        GameObject* original = Object::Instantiate(p);
                        c.InstantiatePrefab(Prefab::FromObject(original));
                      },
                      "Part(Clone).Awake-uninjected child.Awake-uninjected Part(Clone)(Clone).Construct "
                      "child.Construct hidden.Construct Part(Clone)(Clone).Awake child.Awake"},
        ConstructCase{"ComponentOnNewObject",
                      [](DiContainer& c, const Prefab&) {
                        // The new object is named after the component's type, which is why the
                        // record reads "InjectedPart.Construct".
                        c.Bind<InjectedPart>().FromComponentOnNewObject().AsSingle();
                        c.Resolve<InjectedPart>();
                      },
                      "InjectedPart.Construct InjectedPart.Awake"},
        ConstructCase{"NewComponentOn",
                      [](DiContainer& c, const Prefab&) {
                        // The host object is already active, so Awake has to be held back until
                        // Construct has run on the added component.
                        GameObject* go = GameObject::Create("host");
                        c.Bind<InjectedPart>().FromNewComponentOn(go);
                        c.Resolve<InjectedPart>();
                      },
                      "host.Construct host.Awake"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiTest, AFailedInjectionDestroysTheCopyBeforeItWakes) {
  // No Counter bound: the first Construct throws.
  Prefab prefab("Part", [](GameObject& root) { root.AddComponent<InjectedPart>(); });
  EXPECT_THROW(container.InstantiatePrefab(prefab), DiException);
  // Runs a frame so that an Awake that was merely delayed would show up in the record.
  ctx.Frame();
  // Even Construct leaves no entry: its argument could not be resolved, so its body was not
  // entered.
  EXPECT_EQ(ctx.recorder().Joined(), "");
  EXPECT_EQ(GameObject::Find("Part(Clone)"), nullptr);
}

TEST_F(DiTest, MissingBindingsNameTheTypes) {
  // TryResolve answers a missing binding with null, where Resolve throws.
  EXPECT_EQ(container.TryResolve<Missing>(), nullptr);
  EXPECT_FALSE(container.HasBinding<Missing>());
  // Binding does not check dependencies, so the missing one comes to light only when the object is
  // resolved.
  container.Bind<NeedsMissing>();
  try {
    container.Resolve<NeedsMissing>();
    FAIL() << "resolved without a binding";
  } catch (const DiException& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("Unable to resolve '(anonymous namespace)::Missing'"), std::string::npos) << what;
    // The message must also name the class that asked, since the missing type alone does not tell
    // where it was needed.
    EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
  }
}

TEST_F(DiTest, CyclesAndAmbiguityThrowInsteadOfRecursing) {
  container.Bind<Loop>().AsSingle();
  container.Bind<LoopPartner>().AsSingle();
  try {
    // Loop needs LoopPartner, which needs Loop again while it is still being made; the container
    // must notice this and throw before the stack runs out.
    container.Resolve<Loop>();
    FAIL() << "a cycle resolved";
  } catch (const DiException& e) {
    EXPECT_NE(std::string(e.what()).find("Circular dependency"), std::string::npos) << e.what();
  }
  container.Bind<IFoo>().To<FooBar>();
  container.Bind<IFoo>().To<FooBar>();
  // A second binding does not replace the first: Resolve cannot choose between the two and throws,
  // while ResolveAll returns both.
  EXPECT_THROW(container.Resolve<IFoo>(), DiException);
  EXPECT_EQ(container.ResolveAll<IFoo>().size(), 2u);
}

TEST_F(DiTest, SubContainerFallsBackToItsParent) {
  container.Bind<Counter>().AsSingle();
  auto sub = container.CreateSubContainer();
  EXPECT_TRUE(sub->HasBinding<Counter>());
  // The sub-container hands out the parent's own object and does not make a second one from the
  // parent's binding.
  EXPECT_EQ(sub->Resolve<Counter>(), container.Resolve<Counter>());
  // A binding of its own hides the parent's and does not make the type ambiguous, as two bindings
  // in one container would.
  sub->Bind<Counter>().AsSingle();
  EXPECT_NE(sub->Resolve<Counter>(), container.Resolve<Counter>());
}

TEST_F(DiTest, ADestroyedSingleComponentIsReported) {
  container.Bind<Counter>().AsSingle();
  container.Bind<InjectedPart>().FromComponentOnNewObject().AsSingle();
  InjectedPart* part = container.Resolve<InjectedPart>();
  Object::Destroy(part->gameObject());
  // The single was already made, but its component is gone. Resolve throws: it neither returns the
  // dead object nor quietly makes another.
  EXPECT_THROW(container.Resolve<InjectedPart>(), DiException);
}
