/*
 * Pins down how the injector factory finds, makes and stores objects by type. Its singletons sit
 * in one static table under their type names, and a lookup tries that table before it makes
 * anything. The tests also write to the table directly, to plant a null and an object of the wrong
 * type.
 */
#include "game_logic/command/InjectorFactory.h"

#include "support/EngineScope.h"

namespace Tests {
namespace {

using GameLogic::InjectorFactory;

struct ISeat {
    virtual ~ISeat() = default;
    virtual int Wind() const = 0;
};

template <int Number>
struct Seat : ISeat {
    int Wind() const override { return Number; }
};

struct Table {
    // The two constructors take their arguments in opposite order and only this one puts the
    // number into the text, so the text tells which one ran.
    Table(int seats, const std::string& name) : text(Base::Format("{0} {1}", seats, name)) {}
    Table(const std::string& name, int) : text(name) {}
    std::string text;
};

struct InjectorFactoryTest : testing::Test {
    // The table is static and would carry its objects into the next test.
    ~InjectorFactoryTest() override { InjectorFactory::Singletons().clear(); }
    EngineScope engine;
};

TEST_F(InjectorFactoryTest, FindsTheSingletonThenTheFirstDerivedOneThenMakesANewObject) {
    const auto loose = InjectorFactory::GetInstance<Seat<1>>();
    EXPECT_NE(InjectorFactory::GetInstance<Seat<1>>(), loose);
    // A lookup by name does not make an object, unlike the lookup by type above.
    EXPECT_TRUE(InjectorFactory::GetInstance("Tests.Seat<1>").IsNull());

    // The search for a derived type passes over every stored entry, so it has to cope with a null
    // one.
    InjectorFactory::Singletons()["empty"] = nullptr;
    InjectorFactory::ToSingleton<Seat<2>>();
    // ToSingleton takes only the type from the object it is given and stores another one.
    const auto stored = InjectorFactory::ToSingleton(loose).Share<Seat<1>>();
    EXPECT_NE(stored, loose);
    EXPECT_EQ(InjectorFactory::GetInstance<Seat<1>>(), stored);
    EXPECT_EQ(InjectorFactory::GetInstance<ISeat>()->Wind(), 2);

    // An entry of the wrong type under the right name is an error; it is neither ignored nor
    // replaced.
    InjectorFactory::Singletons()["Tests.Table"] = stored;
    EXPECT_THROW(InjectorFactory::GetInstance<Table>(), Base::CastError);
    EXPECT_THROW(InjectorFactory::ToSingleton(nullptr), std::invalid_argument);
}

TEST_F(InjectorFactoryTest, ConstructsFromTypedOrUntypedArguments) {
    EXPECT_EQ(InjectorFactory::ToSingleton<Table>(4, "east")->text, "4 east");
    // The singleton exists already, so these arguments go unused.
    EXPECT_EQ(InjectorFactory::ToSingleton<Table>({3, "unused"})->text, "4 east");

    // Untyped arguments need registered constructors. {3, "west"} does not fit the first, which
    // wants the text in front, and so reaches the second; {3} fits neither and gives null with a
    // log entry.
    InjectorFactory::AddConstructor<Table, const std::string&, int>();
    InjectorFactory::AddConstructor<Table, int, std::string>();
    EXPECT_EQ(InjectorFactory::CreateFromValue(Base::TypeOf<Table>(), {3, "west"}).Cast<Table>().text, "3 west");
    EXPECT_TRUE(InjectorFactory::CreateFromValue(Base::TypeOf<Table>(), {3}).IsNull());
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(HasSubstr("no constructor for these arguments")));
}

TEST_F(InjectorFactoryTest, ASingletonThatCanNotBeMadeIsLoggedOnceAndStaysNull) {
    EXPECT_EQ(InjectorFactory::ToSingleton<Table>(), nullptr);
    // These arguments would fit, but the earlier failure stands and is not logged again.
    EXPECT_EQ(InjectorFactory::ToSingleton<Table>(4, "east"), nullptr);
    EXPECT_EQ(InjectorFactory::GetInstance<Table>(), nullptr);
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(HasSubstr("Tests.Table")));
}

}  // namespace
}  // namespace Tests
