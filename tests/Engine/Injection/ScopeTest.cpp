/*
 * Builds dependency scopes from loaded objects and checks who gets which instance, in what order
 * things start and when they end. Load stores a configure function, then creates an object whose
 * scope calls it. The small types below write to the log at each stage of their lives, so most
 * expectations are about the order of log lines.
 */
#include "Support/EngineTest.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Scene/Templates.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;

struct ITill : virtual Interface
{
    virtual std::string Key() const = 0;
};

// The two ints have the same type and are told apart by their names. The key joins all three
// arguments, so a swapped pair would show up in the log.
struct Till final : ITill, IDisposable, Owner
{
    Till(std::string key, Named<"float", int> start, Named<"limit", int> limit)
        : key(fmt::format("{} {} {}", key, start.value, limit.value))
    {
    }
    std::string Key() const override { return key; }
    void Dispose() override { Log::Info("till disposed"); }

    std::string key;
};

struct TillDisplay final : Component
{
    void Inject(Resolver& resolver) override { resolver.Fill(till); }
    // Uses the reference at once, so injection has to come before creation.
    void OnCreate() override { Log::Info("display shows {}", till->Key()); }
    void OnStart() override { Log::Info("display started"); }

    Ref<ITill> till;
};
REGISTER_TYPE(TillDisplay);

// Takes part in each stage an entry point can have and logs it, which makes the order of the
// stages visible.
struct Cashier final : IInitializeEntry, IStartEntry, IAsyncStartEntry, ITickEntry, IDisposable, Owner
{
    // The display is asked for just to have it resolved from the scene. The vector receives all
    // the tills that the scope can see.
    Cashier(ITill& till, TillDisplay&, const std::vector<Ref<ITill>>& all) : till(till), tills(all.size()) {}
    void Initialize() override { Log::Info("initialize"); }
    void Start() override { Log::Info("start"); }
    // Waits longer than its scope lives. The line after the delay must not appear in the log.
    Task<> StartAsync() override
    {
        co_await Delay(5);
        Log::Info("too late");
    }
    void Tick() override { Log::Info("tick"); }
    void Dispose() override { Log::Info("cashier disposed"); }

    ITill& till;
    std::size_t tills;
};

struct Egg;
// Needs an egg, which needs a chicken, so neither can be made first.
struct Chicken final : Owner
{
    explicit Chicken(Egg&) {}
};
struct Egg final : Owner
{
    explicit Egg(Chicken&) {}
};

// A scope is created from JSON and cannot be handed a function, so it picks up its configuration
// here.
std::function<void(ContainerBuilder&)> configureNext;

struct OuterScope : Scope
{
    void Configure(ContainerBuilder& builder) override { configureNext(builder); }
};
REGISTER_TYPE(OuterScope);

// A type of its own, so that a scope can name the outer one as its parent.
struct InnerScope final : OuterScope
{
};
REGISTER_TYPE(InnerScope);

struct ScopeTest : EngineTest
{
    Scope& Load(std::string_view components, std::function<void(ContainerBuilder&)> configure)
    {
        // Must be set before the objects are loaded, as loading already configures the scope.
        configureNext = std::move(configure);
        return *LoadObjects(fmt::format(R"([{{"name": "Scope", "components": {{{}}}}}])", components)).Find<Scope>();
    }

    static auto RegisterTill(ContainerBuilder& builder, const std::string& key)
    {
        // Given in another order than the constructor takes them: they are matched by type and
        // name. The key "main" becomes "main 1 9".
        return builder.Register<Till>().As<ITill>().With(Named<"limit", int>{9}).With(key).With(Named<"float", int>{1});
    }
};

TEST_F(ScopeTest, AnInnerScopeUsesItsParentAndEndsWithItsScene)
{
    Scope& outer = Load(R"("OuterScope": {})", [](ContainerBuilder& builder) { RegisterTill(builder, "main"); });
    Scope& inner = Load(R"("InnerScope": {"ParentScope": "OuterScope"}, "TillDisplay": {})", [](auto& builder) {
        builder.template RegisterEntryPoint<Cashier>();
        builder.template RegisterInScene<TillDisplay>();
        builder.OnBuilt([](Resolver&) { Log::Info("built"); });
    });
    // The reference turns empty when the cashier is destroyed, which is checked after the unload.
    const Ref<Cashier> cashier = inner.Container().Resolve<Cashier>();
    EXPECT_EQ(&cashier->till, &outer.Container().Resolve<ITill>());
    // The parent's till is counted once, though it is seen through the inner scope.
    EXPECT_EQ(cashier->tills, 1u);
    // Looking up goes from child to parent and not the other way.
    EXPECT_EQ(outer.Container().TryResolve<Cashier>(), nullptr);

    Scenes::Unload(inner.Object().GetScene()).Detach();
    // Six seconds outlast the cashier's delay of five, so a task left running would have logged by
    // now.
    RunFor(6);
    EXPECT_FALSE(cashier);
    // The outer scope still lives, so its till is not yet disposed. That happens at the restart.
    EXPECT_THAT(Lines(), ElementsAre("display shows main 1 9", "built", "initialize", "start", "display started",
                                     "tick", "cashier disposed"));
    Restart();
    EXPECT_EQ(Lines().back(), "till disposed");
}

TEST_F(ScopeTest, ScopedCopiesAndTheDefaultParent)
{
    WriteAsset("templates/display.json", R"({"components": {"TillDisplay": {}}})");
    Scope& outer = Load(R"("OuterScope": {})", [](ContainerBuilder& builder) {
        RegisterTill(builder, "own").Scoped();
        builder.RegisterNewCopy(Templates::Get<TillDisplay>("templates/display"));
    });
    // Applies to scopes loaded while the subscription is held. The second inner scope, loaded
    // after Dispose, has no parent.
    const Subscription asDefault = outer.BecomeDefaultParent();
    Scope& inner = Load(R"("InnerScope": {})", [](auto&) {});
    asDefault.Dispose();
    EXPECT_FALSE(Load(R"("InnerScope": {})", [](auto&) {}).HasParent());
    // A scoped registration makes one till for each scope, even if it was registered in the
    // parent.
    EXPECT_NE(&inner.Container().Resolve<ITill>(), &outer.Container().Resolve<ITill>());

    // The copy is made when first asked for and not when the scope is built.
    EXPECT_THAT(Lines(), testing::IsEmpty());
    // This registration is not scoped, so both scopes share one copy.
    EXPECT_EQ(&inner.Container().Resolve<TillDisplay>(), &outer.Container().Resolve<TillDisplay>());
    EXPECT_THAT(Lines(), ElementsAre("display shows own 1 9"));
}

TEST_F(ScopeTest, AMissingOrCircularDependencyFailsTheLoadAndNamesTheChain)
{
    // In order: a dependency nobody registered, a constructor argument not supplied, a component
    // absent from the scene, and a circle.
    const std::pair<std::function<void(ContainerBuilder&)>, const char*> cases[] = {
        {[](ContainerBuilder& builder) { builder.RegisterEntryPoint<Cashier>(); }, "Cashier -> ITill"},
        {[](ContainerBuilder& builder) { builder.RegisterEntryPoint<Till>(); }, "Till was registered without"},
        {[](ContainerBuilder& builder) { builder.RegisterInScene<TillDisplay>(); }, "has no TillDisplay"},
        {[](ContainerBuilder& builder) {
             builder.RegisterEntryPoint<Chicken>();
             builder.Register<Egg>();
         },
         "Chicken -> Egg -> Chicken"},
    };
    for (const auto& one : cases)
        EXPECT_THAT([&] { Load(R"("OuterScope": {})", one.first); }, FailsWith(one.second));
    RunFrames(1);
    // A failed load must not leave its objects behind.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

} // namespace
} // namespace cafe
