/*
 * Exercises runtime type information on a small class hierarchy: names and base classes first,
 * then fields and methods reached by name, and last the registry that ties a name to one type. The
 * description macros in the classes are what make private members reachable by name.
 */
#include "base/TypeRegistry.h"
#include "support/Support.h"

namespace Tests {

struct Rival {};

namespace {

using Base::TypeOf;
namespace Registry = Base::TypeRegistry;

// Shares its printed name with the struct outside the unnamed namespace, though the two are
// distinct types. In here plain Rival means this one, and Tests::Rival the outer one.
struct Rival {};

struct IShape : virtual Base::Object {
    virtual int Corners() const = 0;
};

class Labelled : public virtual Base::Object {
public:
    std::string label;

private:
    void Rename(const std::string& text) { label = text; }
    BOOST_DESCRIBE_CLASS(Labelled, (), (label), (), (Rename))
};

class Square final : public IShape, public Labelled {
public:
    int Corners() const override { return 4; }

private:
    int mSide = 1;
    // Only Labelled is listed as a base, and through it label and Rename are found on a Square.
    BOOST_DESCRIBE_CLASS(Square, (Labelled), (), (), (mSide))
};

TEST(TypeTest, NamesAndBasesNeedNoRegistration) {
    const auto nested = TypeOf<std::shared_ptr<Square>>();
    EXPECT_EQ(nested.Name(), "shared_ptr<Tests.Square>");
    EXPECT_EQ(nested.Namespace(), "std");
    EXPECT_EQ(TypeOf<int>().Namespace(), "");
    EXPECT_TRUE(Square().GetType().IsAssignableTo(TypeOf<Base::Object>()));
    EXPECT_FALSE(TypeOf<Labelled>().IsAssignableTo(TypeOf<Square>()));
    EXPECT_TRUE(TypeOf<IShape>().IsInterface());
    EXPECT_THROW(TypeOf<IShape>().Create(), std::invalid_argument);
    EXPECT_THROW(Base::Type().Name(), Base::NullError);
}

TEST(TypeTest, DescribedMembersAreReachedThroughASecondBase) {
    const auto type = TypeOf<Square>();
    const auto square = type.Create().Cast<std::shared_ptr<Square>>();
    Base::JsonContext context;
    EXPECT_TRUE(type.ReadField(square.get(), "mSide", 3, context));
    EXPECT_TRUE(type.ReadField(square.get(), "label", "old", context));
    EXPECT_FALSE(type.ReadField(square.get(), "missing", 3, context));
    // Rename needs an object, so a call without one reports false.
    EXPECT_FALSE(type.Call(nullptr, "Rename", "static"));
    EXPECT_TRUE(type.Call(square.get(), "Rename", "new"));
    EXPECT_EQ(type.WriteFields(square.get(), context).ToString(), R"({"label":"new","mSide":3})");
}

TEST(TypeTest, ANameBelongsToOneTypeUntilItsLibraryIsRemoved) {
    Registry::Add<Tests::Rival, Tests::Rival>("Old");
    EXPECT_EQ(ErrorOf([] { Registry::Add<Rival>("New"); }),
              "The type name 'Tests.Rival' is already registered by 'Old'.");
    // The refused registration left the first owner's entry as it was.
    EXPECT_EQ(Registry::TypesOf("Old").size(), 1u);
    Registry::Remove("Old");
    Registry::Add<Rival>("New");
    EXPECT_EQ(Registry::Find("Tests.Rival"), TypeOf<Rival>());
    // The registry outlasts the test, so its entry is taken out again.
    Registry::Remove("New");
}

}  // namespace
}  // namespace Tests
