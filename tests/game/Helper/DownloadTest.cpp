/*
 * Runs downloads from a local server into a data folder of its own and checks what reaches the
 * disk and what the caller is told. A download is a sequence started on a host component, and
 * stepping the world carries it on until its callback reports. The failing cases share one rule:
 * the callback gets false or an empty result, and the folder looks as it did before. Further tests
 * cover paths that lead out of the folder, pictures and sounds checked by content, cancelling, and
 * the Firebase calls that report failure without waiting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/engine/net/TestServer.h"
#include "Helper/AssetSaveStub.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/StorageFolders.h"
#include "Helper/WebDownloader.h"
#include "engine/core/Application.h"
#include "engine/platform/Backend.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Application;
using Engine::HttpOptions;
using Engine::ImageFile;
using Keldo::Testing::TestHttpServer;
namespace fs = std::filesystem;

namespace {

// Sequences have to run on a component, and this one needs no behaviour of its own. Destroying its
// object ends them.
class Host : public Engine::Component {};

// Binary mode returns the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the content is on disk for the next
// line. The parent folder must already exist.
void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// A persistent-data folder of its own, a sibling folder outside it, a server and a host.
class DownloadTest : public ::testing::Test {
protected:
    // World, server and host are members and already exist when this body runs. The data folder is
    // only named here and not created, so the tests also show that downloads make the folders they
    // need.
    DownloadTest() {
        root_ = fs::temp_directory_path() / ("keldo-download-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "outside");
        // The path and the options are global to the process, so the old values are kept for the
        // destructor to put back.
        previousPath_ = Application::persistentDataPath();
        Application::setPersistentDataPath((root_ / "data").string());
        previousOptions_ = WebDownloader::options();
        // With these options the reply that is held back in the failure test ends in a timeout.
        // Tests that must wait for a late reply set longer ones.
        WebDownloader::setOptions(HttpOptions{1.0, 0.5});
    }
    ~DownloadTest() override {
        WebDownloader::setOptions(previousOptions_);
        Application::setPersistentDataPath(previousPath_);
        fs::remove_all(root_);
    }

    // Asks the application for the path each time, so the tests look in the same place as the code
    // they exercise.
    fs::path data() const { return fs::path(Application::persistentDataPath()); }
    fs::path outside() const { return root_ / "outside"; }

    // Returns false if the condition is not met in time, so a callback that never comes fails the
    // test and does not hang it.
    template <typename F> bool stepUntil(F done, double seconds = 5.0) { return world.stepUntil(done, seconds); }

    // Files of the folder tree, temporary ones included.
    std::vector<std::string> filesUnder(const fs::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file()) out.push_back(e.path().lexically_relative(folder).string());
        // Directory iteration has no fixed order, and the tests compare against a sorted list.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The order of these members matters: host is created from world, so world has to be declared
    // before it.
    Engine::Testing::TestWorld world;
    TestHttpServer server;
    Host* host = world.create("Downloader")->addComponent<Host>();

private:
    fs::path root_;
    std::string previousPath_;
    HttpOptions previousOptions_;
};

TEST_F(DownloadTest, BytesAndTextAreWrittenIntoNewFoldersAndHandedBack) {
    // The explicit length is needed because of the zero byte inside; without it the string would
    // end after two bytes.
    server.route("/level.bin", {200, std::string("\x01\x02\0\x03", 4)});
    server.route("/notes.txt", {200, "first line\nsecond"});
    std::optional<bool> bytesDone;
    // Two layers of optional: the outer one says that the callback has run, the inner one whether
    // there was a text. Failure and "not yet" would otherwise look alike.
    std::optional<std::optional<std::string>> text;
    // This target is an absolute path and the one below a relative one; both must end up under the
    // data folder.
    host->startSequence(WebDownloader::download(server.url("/level.bin"), (data() / "levels/bg/level.bin").string(),
                                                [&](bool ok) { bytesDone = ok; }));
    host->startSequence(WebDownloader::downloadTextFile(server.url("/notes.txt"), "texts/notes.txt",
                                                        [&](std::optional<std::string> t) { text = t; }));
    // Starting does not finish the transfer; the result arrives while the world is stepped.
    EXPECT_FALSE(bytesDone.has_value());
    ASSERT_TRUE(stepUntil([&] { return bytesDone && text; }));
    EXPECT_TRUE(*bytesDone);
    EXPECT_EQ(readAll(data() / "levels/bg/level.bin"), std::string("\x01\x02\0\x03", 4));
    ASSERT_TRUE(text->has_value());
    EXPECT_EQ(**text, "first line\nsecond");
    EXPECT_EQ(readAll(data() / "texts/notes.txt"), "first line\nsecond");
    // The full list of files also shows that no temporary file was left behind.
    EXPECT_EQ(filesUnder(data()), (std::vector<std::string>{"levels/bg/level.bin", "texts/notes.txt"}));
}

// Each case runs as a file download and then as a text download to the same target, so both have
// to keep the folder unchanged.
TEST_F(DownloadTest, FailedDownloadsWriteNothingAndKeepTheOldFile) {
    server.route("/slow", {200, "too late", 3000});
    server.route("/gone", {404, "not found page"});
    fs::create_directories(data() / "keep");
    writeAll(data() / "keep/old.txt", "old content");
    struct Case {
        const char* name;
        std::string url;
        std::string file;
        const char* error;
    };
    // The cases pair three kinds of failure with new and existing targets, since a new file must
    // not appear and an old one must not be emptied or replaced.
    const Case cases[] = {
        {"404", server.url("/gone"), "keep/a.txt", "failed: HTTP status 404"},
        {"refused connection", "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/x", "keep/b.txt",
         "failed: Failed to connect"},
        {"404 over an existing file", server.url("/gone"), "keep/old.txt", "failed: HTTP status 404"},
        {"timeout over an existing file", server.url("/slow"), "keep/old.txt", "failed: Operation timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives until the end of the loop body and so covers the error logged by both downloads.
        Engine::Testing::ExpectError failure(world, c.error);
        std::optional<bool> ok;
        std::optional<std::optional<std::string>> text;
        host->startSequence(WebDownloader::download(c.url, c.file, [&](bool r) { ok = r; }));
        ASSERT_TRUE(stepUntil([&] { return ok.has_value(); }));
        EXPECT_FALSE(*ok);
        host->startSequence(WebDownloader::downloadTextFile(c.url, c.file, [&](std::optional<std::string> t) { text = t; }));
        ASSERT_TRUE(stepUntil([&] { return text.has_value(); }));
        EXPECT_FALSE(text->has_value());
        // The one file in the list is the old one, so neither a partial nor a temporary file
        // remains.
        EXPECT_EQ(filesUnder(data()), std::vector<std::string>{"keep/old.txt"});
        EXPECT_EQ(readAll(data() / "keep/old.txt"), "old content");
    }
}

TEST_F(DownloadTest, ResponsesOverTheSizeLimitOrWithoutAFileFail) {
    // A small gzip body that unpacks to far more than the limit, which shows that the limit
    // applies to the unpacked size.
    std::ifstream gz(KELDO_SOURCE_DIR "/tests/game/Helper/fixtures/zeros-1MiB.gz", std::ios::binary);
    const std::string bomb{std::istreambuf_iterator<char>(gz), std::istreambuf_iterator<char>()};
    // The packed size has to be well under the limit of 65536, or the case would fail for its size
    // on the wire and prove nothing about unpacking.
    ASSERT_LT(bomb.size(), 2000u);
    server.route("/big", {200, std::string(100000, 'x')});
    server.route("/bomb", {200, bomb, 0, "Content-Encoding: gzip\r\n"});
    server.route("/nocontent", {204, ""});
    server.route("/notmodified", {304, ""});
    server.route("/fits", {200, std::string(65536, 'y')});
    WebDownloader::setOptions(HttpOptions{1.0, 5.0, 65536});
    fs::create_directories(data() / "keep");
    writeAll(data() / "keep/old.bin", "old content");
    struct Case {
        const char* path;
        const char* logged;
    };
    // 204 and 304 are not error statuses, but they bring no file, so they must not replace the old
    // one with an empty one.
    const Case cases[] = {{"/big", "larger than the limit of 65536 bytes"},
                          {"/bomb", "larger than the limit of 65536 bytes"},
                          {"/nocontent", "HTTP status 204 has no file"},
                          {"/notmodified", "HTTP status 304 has no file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::Testing::ExpectError failure(world, c.logged);
        std::optional<bool> ok;
        std::optional<std::optional<std::string>> text;
        host->startSequence(WebDownloader::download(server.url(c.path), "keep/old.bin", [&](bool r) { ok = r; }));
        host->startSequence(
            WebDownloader::downloadTextFile(server.url(c.path), "keep/new.txt", [&](std::optional<std::string> t) { text = t; }));
        ASSERT_TRUE(stepUntil([&] { return ok && text; }));
        EXPECT_FALSE(*ok);
        EXPECT_FALSE(text->has_value());
        EXPECT_EQ(filesUnder(data()), std::vector<std::string>{"keep/old.bin"});
        EXPECT_EQ(readAll(data() / "keep/old.bin"), "old content");
    }
    // The limit is inclusive: a body of exactly 65536 bytes is accepted and replaces the old file.
    std::optional<bool> ok;
    host->startSequence(WebDownloader::download(server.url("/fits"), "keep/old.bin", [&](bool r) { ok = r; }));
    ASSERT_TRUE(stepUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok) << "the limit itself fits";
    EXPECT_EQ(readAll(data() / "keep/old.bin"), std::string(65536, 'y'));
}

// A path can be checked at the start and point elsewhere by the time the file is written. This
// test changes the folder between those two moments.
TEST_F(DownloadTest, AFolderSwappedForALinkDuringTheTransferLeadsNowhereOutside) {
    server.route("/late", {200, "payload", 600});
    // The reply is held back for 600 ms, so the fixture's short options would end the transfer
    // before the write.
    WebDownloader::setOptions(HttpOptions{1.0, 5.0});
    fs::create_directories(data() / "a/b");
    std::optional<bool> ok;
    host->startSequence(WebDownloader::download(server.url("/late"), "a/b/file.bin", [&](bool r) { ok = r; }));
    // Gets the transfer under way before the folder is moved.
    world.steps(2);
    // The real folder is moved aside and a link takes its name. With b created outside as well,
    // the path a/b still resolves, now to the wrong place.
    fs::rename(data() / "a", data() / "a.moved");
    fs::create_directory_symlink(outside(), data() / "a");
    fs::create_directories(outside() / "b");
    ASSERT_TRUE(stepUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(fs::is_empty(outside() / "b")) << "nothing is written through the link";
    // Success is not demanded here. If it is reported, though, the payload has to be in the folder
    // that was opened at the start, under its new name.
    if (*ok) {
        EXPECT_EQ(readAll(data() / "a.moved/b/file.bin"), "payload") << "the folder opened is the one written";
    }
}

TEST_F(DownloadTest, PathsLeavingTheStorageFolderAreRefusedWithoutANetworkRequest) {
    server.route("/x", {200, "payload"});
    fs::create_directories(data());
    fs::create_directory_symlink(outside(), data() / "link");
    // In order: a step up, a step up hidden behind a folder, an absolute path outside, a link
    // leading out, no path at all, and the storage folder itself, which is no file.
    const std::string refused[] = {
        "../outside/x.txt",
        "a/../../outside/x.txt",
        (outside() / "x.txt").string(),
        "link/x.txt",
        "",
        data().string(),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        Engine::Testing::ExpectError refusal(world, "refused: storage path");
        std::optional<bool> ok;
        // Starts with a clip that is not null, so the null found below must have come from the
        // callback.
        Engine::AudioClipPtr clip = Engine::AudioClip::load("sentinel");
        bool clipReported = false;
        host->startSequence(WebDownloader::download(server.url("/x"), path, [&](bool r) { ok = r; }));
        host->startSequence(WebDownloader::downloadAudio(server.url("/x"), path, [&](Engine::AudioClipPtr c) {
            clip = c;
            clipReported = true;
        }));
        // Reported at once, inside the start.
        ASSERT_TRUE(ok.has_value());
        EXPECT_FALSE(*ok);
        EXPECT_TRUE(clipReported);
        EXPECT_EQ(clip, nullptr);
        // The path check itself throws; the downloader turns that into an ordinary failed result
        // for the same paths.
        EXPECT_THROW(StorageFolders::confine(path), StoragePathError);
    }
    // Gives a request sent by mistake the time to show up in the connection count.
    world.steps(10);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(fs::is_empty(outside()));
}

TEST_F(DownloadTest, AnAbsolutePathInsideTheFolderIsAccepted) {
    server.route("/x", {200, "payload"});
    std::optional<bool> ok;
    // An absolute path is judged by where it leads. The missing folder abs is created on the way.
    fs::path target = data() / "abs" / "x.bin";
    host->startSequence(WebDownloader::download(server.url("/x"), target.string(), [&](bool r) { ok = r; }));
    ASSERT_TRUE(stepUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(readAll(target), "payload");
}

TEST_F(DownloadTest, PicturesAreStoredAsPngAndNonPicturesAreNot) {
    ImageFile picture;
    picture.width = 2;
    picture.height = 1;
    // Four bytes per pixel, 2 x 1 pixels, so 8 bytes. The second pixel is half transparent, so a
    // lost alpha channel would be noticed.
    picture.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    std::vector<uint8_t> png;
    ASSERT_TRUE(Engine::encodePng(picture, png));
    server.route("/pic.png", {200, std::string(png.begin(), png.end())});
    // The page is sent with status 200, so only its content can show that it is no picture.
    server.route("/page.html", {200, "<html>no picture</html>"});
    world.expectError("/page.html is not an image");

    std::optional<std::optional<ImageFile>> got, notPicture;
    host->startSequence(WebDownloader::downloadTexture(server.url("/pic.png"), "pics/bg.png",
                                                       [&](std::optional<ImageFile> i) { got = std::move(i); }));
    host->startSequence(WebDownloader::downloadTexture(server.url("/page.html"), "pics/page.png",
                                                       [&](std::optional<ImageFile> i) { notPicture = std::move(i); }));
    ASSERT_TRUE(stepUntil([&] { return got && notPicture; }));
    ASSERT_TRUE(got->has_value());
    EXPECT_EQ((*got)->width, 2);
    EXPECT_EQ((*got)->rgba, picture.rgba);
    ImageFile stored;
    // The file on disk is decoded again, because the picture handed to the callback says nothing
    // about what was stored.
    ASSERT_TRUE(Engine::readImageFile((data() / "pics/bg.png").string(), stored));
    EXPECT_EQ(stored.rgba, picture.rgba);
    EXPECT_FALSE(notPicture->has_value());
    EXPECT_FALSE(fs::exists(data() / "pics/page.png"));
}

TEST_F(DownloadTest, SoundsBecomeClipsNamedAfterTheirFile) {
    // Loading still yields a clip when the search folder does not exist, and its bytes serve as
    // the sound to download. The search folder is then set to the data folder.
    Engine::AudioClip::setSearchFolder("/nonexistent-keldo-audio");
    std::vector<uint8_t> wav = Engine::AudioClip::load("tone-for-download")->bytes();
    Engine::AudioClip::setSearchFolder(KELDO_SOURCE_DIR "/data/audio");
    server.route("/theme.wav", {200, std::string(wav.begin(), wav.end())});
    Engine::HttpRequest* seen = nullptr;
    // Starts as true, so that the false expected below can only come from the callback.
    bool sentBeforeProgress = true;
    std::optional<Engine::AudioClipPtr> clip;
    host->startSequence(WebDownloader::downloadAudio(
        server.url("/theme.wav"), "sounds/theme.wav", [&](Engine::AudioClipPtr c) { clip = c; },
        [&](Engine::HttpRequest& r) {
            // The pointer is kept only to show that the callback ran. It is not followed later,
            // when the request may be gone.
            seen = &r;
            sentBeforeProgress = r.sent();
        }));
    // No step has been taken yet, so the caller gets the request within the start itself, before
    // it is sent, and could still use it to follow progress.
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(sentBeforeProgress);
    ASSERT_TRUE(stepUntil([&] { return clip.has_value(); }));
    ASSERT_NE(*clip, nullptr);
    // The clip is named after the target file, without its folder or extension.
    EXPECT_EQ((*clip)->name(), "theme");
    EXPECT_NEAR((*clip)->length(), Engine::AudioClip::fromBytes("x", wav)->length(), 1e-4);
    EXPECT_EQ(readAll(data() / "sounds/theme.wav"), std::string(wav.begin(), wav.end()));
}

TEST_F(DownloadTest, AbandoningTheDownloadCancelsItSilently) {
    server.route("/slow", {200, "late", 2000});
    // The options outlast the delay of the reply, so the transfer is ended by the cancelling and
    // not by a timeout.
    WebDownloader::setOptions(HttpOptions{1.0, 5.0});
    bool called = false;
    host->startSequence(WebDownloader::download(server.url("/slow"), "late.bin", [&](bool) { called = true; }));
    world.steps(3);
    // The download belongs to the host, so destroying the object drops it. The host pointer must
    // not be used after this.
    Engine::destroy(host->gameObject());
    world.steps(3);
    // The request itself is gone too, not just its callback, and no file was started under the
    // target name.
    EXPECT_EQ(Engine::Http::pending(), 0u);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(data() / "late.bin"));
}

TEST_F(DownloadTest, StorageFoldersStayInsideThePersistentDataFolder) {
    StorageFolders::ensureFolderExists("cache/images");
    EXPECT_TRUE(fs::is_directory(data() / "cache/images"));
    // Asking for a folder that already exists is no error, and the absolute form names the same
    // folder as the relative one.
    StorageFolders::ensureFolderExists((data() / "cache/images").string());
    writeAll(data() / "cache/images/a.png", "x");
    EXPECT_TRUE(StorageFolders::doesFileExist("cache/images/a.png"));
    EXPECT_FALSE(StorageFolders::doesFileExist("cache/images/b.png"));
    EXPECT_FALSE(StorageFolders::doesFileExist("cache/images")) << "a folder is no file";
    // A path that leads outside throws before anything is created, as the check on the parent
    // folder shows.
    EXPECT_THROW(StorageFolders::ensureFolderExists("../escape"), StoragePathError);
    EXPECT_FALSE(fs::exists(data().parent_path() / "escape"));
    // Even a mere question about a file outside throws, and does not answer false.
    EXPECT_THROW(StorageFolders::doesFileExist("/etc/hostname"), StoragePathError);
    EXPECT_EQ(StorageFolders::getAndroidInternalFilesDir(), "");
}

// The world is never stepped here, so the results must arrive inside the calls themselves.
TEST(FirebaseHelperTest, EveryTransferReportsFailureAtOnce) {
    Engine::Testing::TestWorld world;
    EXPECT_FALSE(FirebaseHelper::firebaseAvailable);
    FirebaseHelper::init();
    std::optional<bool> downloaded, uploaded;
    std::optional<std::optional<std::vector<uint8_t>>> bytes;
    FirebaseHelper::downloadFile("images/42.png", "images/42.png", [&](bool ok) { downloaded = ok; });
    FirebaseHelper::downloadFileInByte("images/42.png", [&](std::optional<std::vector<uint8_t>> b) { bytes = b; });
    FirebaseHelper::uploadToFirebaseStorage("save.json", "saves/save.json", [&](bool ok) { uploaded = ok; });
    // Confirms that all three callbacks have run before their results are read.
    ASSERT_TRUE(downloaded && uploaded && bytes);
    EXPECT_FALSE(*downloaded);
    EXPECT_FALSE(*uploaded);
    EXPECT_FALSE(bytes->has_value());
    // A caller may leave out the callback: the failure then has nowhere to go and the call simply
    // returns.
    FirebaseHelper::downloadFile("images/42.png", "images/42.png", nullptr);
    AssetSaveStub::saveAssets(std::vector<int>{1, 2});
}

} // namespace
