#include "Engine/Core/Text/JsonDocument.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Reflection/Types.h"
#include "support/TestGame.h"

#include <fmt/ranges.h>

namespace {

/// Fields that the record has of its own, rather than through its base, which answers for those.
std::vector<const Field*> OwnFields(const Type& record)
{
    std::vector<const Field*> own;
    for (const Field& field : record.fields) {
        if (!record.base || !record.base->FindField(field.name))
            own.push_back(&field);
    }
    return own;
}

/// "WeaponData.Visual says neither Required nor Optional", for each field of the records that the types hold.
std::vector<std::string> Undeclared(std::span<const Type* const> types)
{
    std::vector<const Type*> records;
    for (const Type* type : types) {
        for (const Type* record : Limits::RecordsWithin(*type)) {
            if (std::ranges::count(records, record) == 0)
                records.push_back(record);
        }
    }
    std::vector<std::string> undeclared;
    for (const Type* record : records) {
        for (const Field* field : OwnFields(*record)) {
            for (const std::string& missing : {Limits::FindUndeclared(*field), Limits::FindUnfillableMost(*field)}) {
                if (!missing.empty())
                    undeclared.push_back(fmt::format("{}.{}", record->name, missing));
            }
        }
    }
    return undeclared;
}

struct Wick {
    virtual ~Wick() = default;
};

struct Post {
    float height = 2;

    static void Describe(TypeBuilder<Post>& type) { type.Field("height", &Post::height); }
};

struct Lantern : Post {
    Ref<Transform> hook;
    std::vector<int> wicks;
    Vec3 glow;
    Color flame;
    float oil = 1;
    std::shared_ptr<Wick> spare;
    std::string label;
    std::vector<std::string> owners;
    std::map<std::string, std::string> tales;

    static void Describe(TypeBuilder<Lantern>& type)
    {
        type.Base<Post>();
        type.Field("hook", &Lantern::hook);
        type.Field("wicks", &Lantern::wicks).With(Optional{});
        type.Field("glow", &Lantern::glow);
        type.Field("flame", &Lantern::flame);
        type.Field("oil", &Lantern::oil).With(Ranges::Fraction);
        type.Field("spare", &Lantern::spare).With(Required{});
        type.Field("label", &Lantern::label);
        type.Field("owners", &Lantern::owners).With(Optional{}).With(MostItems{0});
        type.Field("tales", &Lantern::tales).With(Optional{}).With(MostItems{JsonMostMembers + 1});
    }
};

} // namespace

// The loader, the saves and the inspector all take what a field may hold from its declaration, so a field that makes
// none lets content crash, hang or stall the game with a value that nothing refuses. Every list and map may hold the
// default most unless it declares its own, and each must be one that a file could fill.
TEST(Declarations, EveryFieldOfWhatContentCanBuildSaysWhatItMayHold)
{
    const std::vector<std::string> undeclared = Undeclared(Types::All());
    EXPECT_TRUE(undeclared.empty()) << undeclared.size() << " fields declare too little:\n"
                                    << fmt::format("{}", fmt::join(undeclared, "\n"));
}

TEST(Declarations, AReferenceOrListWithoutRequiredOrOptionalANumberWithoutARangeAndAMostThatNoFileFillsAreFound)
{
    const Type* const lantern[] = {&TypeOf<Lantern>()};
    EXPECT_THAT(Undeclared(lantern), testing::ElementsAre("Lantern.hook says neither Required nor Optional",
                                                          "Lantern.wicks holds numbers, but gives no Range",
                                                          "Lantern.glow holds numbers, but gives no Range",
                                                          "Lantern.owners may hold at most 0 entries, so it could "
                                                          "never hold any",
                                                          "Lantern.tales may hold 1001 entries, and a file can give it "
                                                          "at most 1000",
                                                          "Post.height holds numbers, but gives no Range"));
}
