/*
 * Runs level pictures along their whole path: a built-in sprite, a file in the local cache, or a
 * download from a test HTTP server that is then cached and shown. Most tests call the loader and
 * judge by its answer, the sprite on the image, the cached file and the number of server
 * connections. The fixture redirects process-wide settings, such as the data path and the storage
 * URL, and puts them back afterwards. The last tests cover the download and upload tools, which
 * use the same folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "AssetData/LevelAsset.h"
#include "Game/Accessories/BackgroundImageLoader.h"
#include "Game/Accessories/DownloadBehaviour.h"
#include "Game/Accessories/LevelImagePaths.h"
#include "Game/Accessories/UploadBehaviour.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/WebDownloader.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/platform/Backend.h"
#include "engine/render/SpriteImages.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/net/TestServer.h"

using namespace Keldo;
using Engine::Application;
using Engine::ImageFile;
using Keldo::Testing::TestHttpServer;
namespace fs = std::filesystem;

namespace {

// The red value of the first pixel marks the picture, so a test can tell which one was shown; PNG
// is lossless and keeps it exactly. Width and height must be at least 1, or there is no pixel to
// mark.
std::string png(int width, int height, uint8_t red) {
    ImageFile picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(size_t(width) * size_t(height) * 4, 255);
    picture.rgba[0] = red;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(Engine::encodePng(picture, bytes));
    return std::string(bytes.begin(), bytes.end());
}

LevelAsset level(const std::string& imageId) {
    LevelAsset asset;
    asset.imageId = imageId;
    return asset;
}

// A persistent-data folder of its own, a local copy of the cloud storage, a loader showing
// into an image that starts with an "old" sprite.
class LevelImages : public ::testing::Test {
protected:
    LevelImages() {
        // The process id keeps test processes running side by side out of each other's files.
        // Tests in one process reuse the folder, so it is emptied first.
        root_ = fs::temp_directory_path() / ("keldo-levelimages-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        previousPath_ = Application::persistentDataPath();
        Application::setPersistentDataPath((root_ / "data").string());
        previousOptions_ = WebDownloader::options();
        WebDownloader::setOptions(Engine::HttpOptions{1.0, 2.0});
        FirebaseHelper::setStorageUrl(server.url("/"));
        auto* object = world.create("LevelCell");
        image = object->addComponent<Engine::Image>();
        image->setSprite("old");
        loader = object->addComponent<BackgroundImageLoader>();
        loader->image = image;
    }
    ~LevelImages() override {
        // The body of a destructor runs before the members are destroyed, so the world and the
        // server still exist while the settings are put back.
        FirebaseHelper::setStorageUrl("");
        WebDownloader::setOptions(previousOptions_);
        Application::setPersistentDataPath(previousPath_);
        // Registered pictures are kept outside the world; left there, a later test could find one
        // it never loaded.
        Engine::SpriteImages::clear();
        fs::remove_all(root_);
    }

    fs::path data() const { return root_ / "data"; }
    fs::path cached(const std::string& id) const { return data() / LevelImagePaths::kLevelFolder / (id + ".png"); }
    void writeCached(const std::string& id, const std::string& bytes) {
        // The folder does not exist at first, and some tests check that it stays that way, so it
        // is made only here.
        fs::create_directories(cached(id).parent_path());
        std::ofstream(cached(id), std::ios::binary) << bytes;
    }
    void serve(const std::string& id, TestHttpServer::Route route) { server.route("/levels/" + id + ".png", std::move(route)); }

    // Loads and steps until the load has answered; the answer.
    std::optional<bool> loadAndWait(const std::string& id) {
        std::optional<bool> answer;
        loader->load(level(id), [&](bool shown) { answer = shown; });
        // If no answer comes in time the result stays empty. An empty optional equals neither true
        // nor false, so the caller's check fails in both cases.
        world.stepUntil([&] { return answer.has_value(); }, 5.0);
        return answer;
    }
    // Gives 0 when no picture is registered under the name, so pictures under test need a red
    // value other than 0.
    uint8_t shownRed(const std::string& id) const {
        const ImageFile* picture = Engine::SpriteImages::find(BackgroundImageLoader::spriteNameOf(id));
        return picture ? picture->rgba[0] : 0;
    }

    // Declared before the world and so destroyed after it: the server outlasts the loaders that
    // talk to it.
    TestHttpServer server;
    Engine::Testing::TestWorld world;
    Engine::Image* image = nullptr;
    BackgroundImageLoader* loader = nullptr;

private:
    fs::path root_;
    std::string previousPath_;
    Engine::HttpOptions previousOptions_;
};

} // namespace

TEST_F(LevelImages, BuiltInPictureNeverTouchesTheFileSystem) {
    // The leading # marks a built-in picture and is not part of its name: the sprite is looked up
    // as level1.
    EXPECT_EQ(loadAndWait("#level1"), true);
    EXPECT_EQ(image->sprite(), AssetLoader::getBackgroundImageGirl("level1"));
    EXPECT_FALSE(fs::exists(data() / LevelImagePaths::kLevelFolder));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(LevelImages, CachedPictureShowsAtOnceWithoutADownload) {
    writeCached("forest2", png(4, 2, 17));
    std::optional<bool> answer;
    // Loads directly and not through loadAndWait, because no frame may pass before the answer is
    // checked.
    loader->load(level("forest2"), [&](bool shown) { answer = shown; });
    EXPECT_EQ(answer, true) << "shown within the call";
    EXPECT_EQ(image->sprite(), BackgroundImageLoader::spriteNameOf("forest2"));
    EXPECT_EQ(shownRed("forest2"), 17);
    EXPECT_EQ(Engine::SpriteImages::find(image->sprite())->width, 4);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(world.logged("forest2 is cached"));
}

TEST_F(LevelImages, MissingPictureIsDownloadedCachedAndShown) {
    serve("desert_3", {200, png(3, 3, 99)});
    EXPECT_EQ(loadAndWait("desert_3"), true);
    EXPECT_EQ(image->sprite(), BackgroundImageLoader::spriteNameOf("desert_3"));
    EXPECT_EQ(shownRed("desert_3"), 99);
    EXPECT_TRUE(fs::is_regular_file(cached("desert_3")));
    EXPECT_TRUE(world.logged("desert_3 is to be downloaded"));

    // The next load is served from the cache.
    const int connections = server.connections();
    // With the old sprite put back, the second load has to set the sprite itself. The unchanged
    // connection count then shows that the file came from the cache.
    image->setSprite("old");
    EXPECT_EQ(loadAndWait("desert_3"), true);
    EXPECT_EQ(server.connections(), connections);
}

TEST_F(LevelImages, FailuresAreReportedAndLeaveTheImageAsItWas) {
    struct Case {
        const char* what;
        std::optional<TestHttpServer::Route> route;
        bool connected = true;
    };
    // The failures come at different stages: the reply's status, the decoding, the size check on a
    // valid PNG one pixel too wide, and the lack of any storage to ask.
    const Case cases[] = {
        {"a 404", TestHttpServer::Route{404, "not here"}},
        {"a corrupt download", TestHttpServer::Route{200, "\x89PNG but not really"}},
        {"a picture over the size limit", TestHttpServer::Route{200, png(LevelImagePaths::kMaxPictureSide + 1, 1, 5)}},
        {"no storage connected", std::nullopt, false},
    };
    world.expectError("level picture fail");
    world.expectError("picture LevelImages/fail");
    world.expectError("download of");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id for each case, so nothing cached or registered by one case can answer the next.
        const std::string id = "fail" + std::to_string(n++);
        if (c.route) serve(id, *c.route);
        // Set on each pass, because the last case differs from the others in this alone.
        FirebaseHelper::setStorageUrl(c.connected ? server.url("/") : "");
        EXPECT_EQ(loadAndWait(id), false);
        EXPECT_EQ(image->sprite(), "old");
        EXPECT_FALSE(fs::exists(cached(id))) << "nothing unusable is kept";
    }
}

TEST_F(LevelImages, CorruptCachedFileIsLoggedAndFetchedAgain) {
    world.expectError("swamp");
    writeCached("swamp", "garbage bytes");
    serve("swamp", {200, png(2, 2, 42)});
    EXPECT_EQ(loadAndWait("swamp"), true);
    EXPECT_EQ(shownRed("swamp"), 42);
    EXPECT_TRUE(world.logged("swamp is damaged"));
    // Reading the file again shows that the download replaced the damaged copy on disk and did not
    // only reach the screen. The path is relative to the persistent data folder.
    EXPECT_EQ(BackgroundImageLoader::readTextureFile(std::string(LevelImagePaths::kLevelFolder) + "/swamp.png")->width, 2);
}

TEST_F(LevelImages, IdsThatAreNoPlainFileNameAreRefused) {
    world.expectError("refused: only 1 to 64");
    // One character over the limit of 64.
    const std::string tooLong(65, 'a');
    // Ids become part of a file path and a URL, so separators, dots and spaces are refused, as are
    // empty ids. Letters, digits, underscores and hyphens pass, as the last check of this test
    // shows.
    for (const std::string& id : {std::string("../escape"), std::string("a/b"), std::string(""), std::string(".."),
                                  std::string("a b"), std::string("x.png"), tooLong}) {
        SCOPED_TRACE(id);
        std::optional<bool> answer;
        loader->load(level(id), [&](bool shown) { answer = shown; });
        EXPECT_EQ(answer, false) << "refused at once";
    }
    // Gives a request that was started in spite of the refusal a few frames to show up at the
    // server.
    world.steps(3);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(fs::exists(data() / LevelImagePaths::kLevelFolder));
    EXPECT_TRUE(LevelImagePaths::isSafeId("Level_07-b"));
}

TEST_F(LevelImages, ALoaderGoneDuringTheDownloadIsNotAnswered) {
    serve("slow", {200, png(1, 1, 1), 300});
    int answers = 0;
    loader->load(level("slow"), [&](bool) { ++answers; });
    // Two frames let the load get under way before its object is destroyed. The time advanced
    // afterwards gives a late reply the chance to arrive, and the callback must still not run.
    world.steps(2);
    Engine::destroy(loader->gameObject());
    world.advance(0.6);
    EXPECT_EQ(answers, 0);
}

TEST_F(LevelImages, DownloadToolFetchesItsPictureIntoTheLevelFolder) {
    serve("tool1", {200, png(2, 1, 7)});
    auto* tool = world.create("Download")->addComponent<DownloadBehaviour>();
    tool->imageId = "tool1";
    // The tool is given no callback, so the file appearing in the cache is the sign that it has
    // finished. The id is set before the first frame.
    EXPECT_TRUE(world.stepUntil([&] { return fs::exists(cached("tool1")); }));
}

#ifndef NDEBUG
// One tool points at a folder beside the level folder and must send nothing, the other at the
// level folder with its two files. Both run in the same frames, so the refusal of one must not
// hold up the other.
TEST_F(LevelImages, UploadToolSendsOnlyTheLevelFolderAndNeverWaitsForEver) {
    writeCached("up1", png(1, 1, 1));
    writeCached("up2", png(1, 1, 2));
    fs::create_directories(data() / "private");
    std::ofstream(data() / "private" / "secret.txt") << "x";

    world.expectError("refused: only the level folder");
    auto* refused = world.create("UploadOther")->addComponent<UploadBehaviour>();
    refused->folderPath = (data() / "private").string();
    auto* levels = world.create("UploadLevels")->addComponent<UploadBehaviour>();
    levels->folderPath = (data() / LevelImagePaths::kLevelFolder).string();
    world.steps(3);
    EXPECT_EQ(refused->sent() + refused->failed(), 0);
    EXPECT_TRUE(world.logged("refused: only the level folder"));
    // No upload route is set on the server, so the test does not ask whether a file was sent or
    // failed, only that the two counts add up to the two files.
    EXPECT_EQ(levels->sent() + levels->failed(), 2) << "each file answered, so the tool went through them all";
}
#endif
