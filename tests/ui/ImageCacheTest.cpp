/*
 * Asks ImageCache for pictures served by a loopback server and compares what arrives with the copy
 * on disk and the number of requests made. Each Get adds to asked, and its answer lands in either
 * pictures or errors. AwaitAnswers runs the game until the two sides balance. Tests that skip the
 * wait thereby require an answer within the call itself.
 */
#include "ui/images/ImageCache.h"

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "scheme/config/features/AvatarsData.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"
#include "ui/images/Avatar.h"

namespace zelkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ImageCacheTest : GameTest {
    ImageCacheTest() { host.UseRealWeb(); }

    void Get(const std::string& name) { Get(name, server.Url("/art/")); }
    void Get(const std::string& name, const std::string& folder)
    {
        ++asked;
        ImageCache::Get(name, "/avatars/", folder, {WholeRun(), [this](const auto& got) { pictures.push_back(got); }},
                        {WholeRun(), [this](const std::string& error) { errors.push_back(error); }});
    }
    void AwaitAnswers()
    {
        // Equality demands one answer for each Get: a second callback for the same request would
        // overshoot, and the wait would not end.
        game.AwaitOutside([this] { return pictures.size() + errors.size() == asked; });
    }

    LoopbackServer server;
    const std::string png = Resources::ReadFile("Pictures/avatars/court1.png").value();
    const std::filesystem::path diskCopy = host.device.DataFolder() / "avatars/a.png";
    size_t asked = 0;
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<std::string> errors;
};

TEST_F(ImageCacheTest, APictureIsFetchedOnceAndKeptInMemoryWhileHeldAndThenOnDisk)
{
    server.Answer("/art/a.png", png);
    Get("a.png");
    // Asked before the first answer is in, this must join the running request, as the count of 1
    // at the end shows.
    Get("a.png");
    AwaitAnswers();
    EXPECT_EQ(files::Read(diskCopy), png);

    // Two Gets are balanced by one Release, so the picture is still held and the clearing must
    // spare it.
    ImageCache::Release("a.png", "/avatars/");
    ImageCache::ClearUnusedImages();
    Get("a.png");
    ASSERT_THAT(pictures, ElementsAre(pictures.at(0), pictures.at(0), pictures.at(0)));

    ImageCache::Release("a.png", "/avatars/");
    ImageCache::Release("a.png", "/avatars/");
    ImageCache::ClearUnusedImages("/avatars/");
    Get("a.png");
    // The pictures list still owns the first texture, so a new one cannot share its address. The
    // difference proves a reload, and the single request proves it came from disk.
    EXPECT_NE(pictures.at(3), pictures.at(0));
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ImageCacheTest, AFailureIsReportedLeavesNoCopyAndIsTriedAgain)
{
    // Nothing is served yet, hence the 404. The second try succeeds as a request but brings a page
    // that is no picture, which must not reach the disk either.
    Get("a.png");
    AwaitAnswers();
    server.Answer("/art/a.png", "<html>Please sign in</html>");
    Get("a.png");
    AwaitAnswers();
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("404"), "image not available"));
    EXPECT_FALSE(std::filesystem::exists(diskCopy));

    server.Answer("/art/a.png", png);
    Get("a.png");
    AwaitAnswers();
    EXPECT_THAT(pictures, SizeIs(1));
}

TEST_F(ImageCacheTest, ACopyThatDoesNotDecodeIsFetchedAgain)
{
    // Refuses only bytes containing "damage" and gives a blank bitmap for the rest, so the outcome
    // hangs on that marker alone.
    struct StrictDecoder : ImageDecoder {
        std::optional<Bitmap> Decode(std::string_view bytes, Size) override
        {
            return bytes.find("damage") == bytes.npos ? std::optional(Bitmap()) : std::nullopt;
        }
    } decoder;
    // Six bytes in the middle are swapped for six others, so length and header still look right
    // and only decoding can tell.
    files::Replace(diskCopy, std::string(png).replace(png.size() / 2, 6, "damage"));
    server.Answer("/art/a.png", png);
    Get("a.png");
    AwaitAnswers();
    EXPECT_THAT(pictures, SizeIs(1));
    EXPECT_EQ(files::Read(diskCopy), png);
}

TEST_F(ImageCacheTest, APictureThatCannotBeStoredIsStillShown)
{
    // A plain file where the folder belongs makes storing fail.
    files::Replace(diskCopy.parent_path(), "a file in the folder's place");
    server.Answer("/art/a.png", png);
    Get("a.png");
    AwaitAnswers();
    EXPECT_THAT(pictures, SizeIs(1));
}

TEST_F(ImageCacheTest, AFolderOnTheWayThatIsALinkIsNeitherWrittenNorRead)
{
    const std::string outsidePng = Resources::ReadFile("Pictures/avatars/court2.png").value();
    server.Answer("/art/a.png", png);
    server.Answer("/art/deeper/a.png", png);
    const struct {
        const char* link;
        const char* name;
    } plantings[] = {{"avatars", "a.png"}, {"avatars/deeper", "deeper/a.png"}};
    for (const auto& planting : plantings) {
        SCOPED_TRACE(planting.link);
        const TemporaryFolder outside;
        const auto link = host.device.DataFolder() / planting.link;
        // For a link this removes the link itself and not what it points to, so the second round
        // starts with a real avatars folder.
        std::filesystem::remove_all(diskCopy.parent_path());
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(outside.Path(), link);
        const auto requests = server.Requests().size();

        Get(planting.name);
        AwaitAnswers();
        EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));

        // A valid but different picture now waits behind the link. Release and clearing empty the
        // memory first, so the next Get must choose between this file and the server.
        files::Replace(outside.Path() / "a.png", outsidePng);
        ImageCache::Release(planting.name, "/avatars/");
        ImageCache::ClearUnusedImages();
        Get(planting.name);
        AwaitAnswers();
        EXPECT_EQ(server.Requests().size(), requests + 2);
        EXPECT_EQ(files::Read(outside.Path() / "a.png"), outsidePng);
        // One entry means that no temporary file was left beside the planted picture.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
    }
    EXPECT_THAT(pictures, SizeIs(4));
}

TEST_F(ImageCacheTest, AFolderWithoutASchemeIsOurOwnAndNoNameLeavesItsFolder)
{
    Get("court1.png", "Pictures/avatars/");
    EXPECT_THAT(pictures, SizeIs(1));
    EXPECT_FALSE(std::filesystem::exists(diskCopy.parent_path()));

    Get("missing.png", "Pictures/avatars/");
    // The path would lead to a picture that does exist, so only the step out of the folder can
    // explain the error.
    Get("../avatars/court2.png", "Pictures/puzzles/");
    Get("../prefs.json");
    EXPECT_THAT(errors, SizeIs(3));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ImageCacheTest, AnAvatarFetchesItsPictureAheadOfNeed)
{
    server.Answer("/art/a.png", png);
    Cfg::avatars = AvatarsData{};
    Cfg::avatars->remoteFolder = server.Url("/art/");

    Avatar().SetAvatar("a");
    // Comparing the whole content keeps a half-written file from ending the wait.
    game.AwaitOutside([this] { return files::Read(diskCopy) == png; });
}

} // namespace
} // namespace zelkor
