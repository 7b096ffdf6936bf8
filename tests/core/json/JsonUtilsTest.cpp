/*
 * Checks which copy of a JSON config wins: the remote value, the resource shipped in the build, or
 * the one saved in the preferences. Tests set the remote text through the remote reference and
 * write build files with Ship, then load and compare versions. Expected failures are confirmed
 * with ExpectError or a thrown Error.
 */
#include "core/json/JsonUtils.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

struct Document : VersionedConfig {
    NullableText origin;

    static const RecordFormatter<Document> kFormatter;
};

const RecordFormatter<Document> Document::kFormatter = {
    {"origin", &Document::origin},
    {"version", &Document::version},
};

class JsonUtilsTest : public GameTest {
protected:
    JsonUtilsTest() { Resources::SetRoot(host.device.DataFolder() / "assets"); }

    static void Ship(const std::string& path, std::string_view text)
    {
        // The extension is added here, so callers pass the same bare path that the loader and its
        // error messages use.
        files::Replace(Resources::Locate(path + ".json"), text);
    }

    static Nullable<VersionedConfig> Choose()
    {
        return JsonUtils::FromRemoteOrConfig<VersionedConfig>("doc", "Configs");
    }

    // Bound with operator[], so the entry exists with empty text, which counts as having no remote
    // copy.
    std::string& remote = host.remoteConfig.values["doc"];
};

} // namespace

TEST_F(JsonUtilsTest, TheRemoteCopyWinsOnlyWhenItIsNewerOrAlone)
{
    EXPECT_FALSE(Choose());

    remote = R"({"version":-1})";
    EXPECT_EQ(Choose()->version, -1);
    EXPECT_FALSE(host.HasLogged("doc"));

    // An empty object leaves version at 0, which still beats the remote -1 accepted above.
    Ship("Configs/doc", "{}");
    EXPECT_EQ(Choose()->version, 0);

    remote = R"({"version":6})";
    EXPECT_EQ(Choose()->version, 6);
    EXPECT_TRUE(host.HasLogged("doc: remote version 6, build version 0"));
}

TEST_F(JsonUtilsTest, EqualVersionsKeepTheBuildCopy)
{
    // The versions are equal, so origin is what tells the copies apart.
    Ship("Configs/doc", R"({"origin":"build","version":5})");
    remote = R"({"origin":"remote","version":5})";
    EXPECT_EQ(JsonUtils::FromRemoteOrConfig<Document>("doc", "Configs")->origin, "build");
}

TEST_F(JsonUtilsTest, ARemoteCopyThatCannotBeUsedGivesWayToTheBuild)
{
    Ship("Configs/doc", R"({"version":5})");

    // The closing brace is missing: version 6 would win if it could be parsed.
    remote = R"({"version":6)";
    EXPECT_EQ(Choose()->version, 5);
    ExpectError("the text ends");

    remote = R"({"version":6})";
    // Applied to the remote copy alone: the build copy has no origin either, yet it is returned.
    const auto hasOrigin = [](const Document& document) { return !document.origin.IsNull(); };
    EXPECT_EQ(JsonUtils::FromRemoteOrConfig<Document>("doc", "Configs", hasOrigin)->version, 5);
    ExpectError("lacks");
}

TEST_F(JsonUtilsTest, AMalformedResourceIsAnErrorThatNamesIt)
{
    Ship("Configs/doc", "{");
    // Choose is passed uncalled, because the matcher has to make the call itself to catch the
    // error.
    EXPECT_THAT(Choose, testing::ThrowsMessage<Error>(testing::HasSubstr("Configs/doc")));
}

TEST_F(JsonUtilsTest, AFolderIsReadWhole)
{
    EXPECT_FALSE(JsonUtils::LoadResources<int>("Numbers"));
    // Written in reverse, so the expected [1,2] cannot come from the order of writing.
    Ship("Numbers/b", "2");
    Ship("Numbers/a", "1");
    EXPECT_EQ(JsonUtils::GetJsonString(JsonUtils::LoadResources<int>("Numbers")), "[1,2]");
}

TEST_F(JsonUtilsTest, ARemoteCopyKeptInThePreferencesOutlastsTheRemoteOne)
{
    EXPECT_FALSE(JsonUtils::FromRemoteOrPrefs<VersionedConfig>("doc"));

    remote = R"({ "version": 3 })";
    EXPECT_EQ(JsonUtils::FromRemoteOrPrefs<VersionedConfig>("doc")->version, 3);
    // The saved text is written anew from the parsed object, so the spaces of the remote text are
    // gone.
    EXPECT_EQ(Preferences::Get().GetString("doc"), R"({"version":3})");

    remote.clear();
    EXPECT_EQ(JsonUtils::FromRemoteOrPrefs<VersionedConfig>("doc")->version, 3);
}

} // namespace zelkor
