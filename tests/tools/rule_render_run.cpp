// SPDX-License-Identifier: MIT
#include "tests/tools/rule_render_run.h"

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

// Runs the rule-render binary as a child process and hands its exit code, standard output and
// standard error back to the tests. SetUp makes the scratch folder, and Render leaves the files
// "out" and "err" in it, beside the picture the arguments may ask for at png_. PngSize,
// PngPixelsPerMetre and ExpectRefused then look at the picture on disk, so they tell of the latest
// Render and must be called before the next one. TearDown removes the folder with all it holds.
extern char** environ;

namespace rechenstab {

namespace fs = std::filesystem;

// Binary mode keeps a PNG's bytes as they are. A file that cannot be opened reads as an empty
// string, which PngSize relies on to answer -1, -1.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<ReportedState> ReadReportedState(const std::string& report) {
    std::istringstream words(report.substr(0, report.find('\n')));
    std::string slideWord, cursorWord, extra;
    ReportedState state;
    // The read of `extra` must fail: a fifth word on the line makes the whole report unreadable.
    // "slide 120 cursor 400" gives 120 and 400; a missing number, or one beyond 32 bits, ends in
    // nullopt as well.
    if (!(words >> slideWord >> state.slide >> cursorWord >> state.cursor) || (words >> extra) ||
        slideWord != "slide" || cursorWord != "cursor")
        return std::nullopt;
    return state;
}

void RuleRenderRun::SetUp() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // A parameterized test has slashes in both names, as in "RuleRender/SeriesListings". Left in,
    // they would make nested folders, of which TearDown would remove the innermost alone. The
    // process id in the folder's name keeps test processes running side by side apart.
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    dir_ = fs::temp_directory_path() / ("rule_render_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(dir_);
    png_ = dir_ / "rule.png";
}

void RuleRenderRun::TearDown() {
    fs::remove_all(dir_);
}

namespace {

// The test's environment with `added` put in, each replacing a variable of its name.
std::vector<std::string> Environment(const std::vector<std::string>& added) {
    std::vector<std::string> env;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // The name is taken with its '=', so that an added "PATH=x" replaces "PATH=..." but leaves
        // "PATHEXT=..." alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& a) {
            return a.compare(0, name.size(), name) == 0;
        });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), added.begin(), added.end());
    return env;
}

// The null-terminated array that posix_spawn wants. It points into `strings`, which must outlive
// it and must not grow or change while it is in use.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Sets limit `resource` to `bytes` for a child spawned within the scope, as a child inherits
// it, with SIGXFSZ ignored there so that a write beyond a file-size limit fails instead of
// killing; the test's own process gets both back when the scope ends.
class InheritedLimit {
public:
    InheritedLimit(int resource, std::optional<long> bytes)
        : resource_(resource), active_(bytes.has_value()) {
        if (!active_)
            return;
        ::getrlimit(resource_, &old_);
        // Lowers the soft limit and keeps the hard one, as an unprivileged process could not raise
        // a lowered hard limit again in the destructor.
        rlimit limited = old_;
        limited.rlim_cur = rlim_t(*bytes);
        ::setrlimit(resource_, &limited);
        // An ignored signal stays ignored across exec, whereas a handler function would be reset
        // to the default in the child.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~InheritedLimit() {
        if (!active_)
            return;
        ::setrlimit(resource_, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps after they had been
    // set anew.
    InheritedLimit(const InheritedLimit&) = delete;
    InheritedLimit& operator=(const InheritedLimit&) = delete;

private:
    int resource_;
    bool active_;
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace

RunResult RuleRenderRun::Render(const std::vector<std::string>& args,
                                const Setting& setting) const {
    // Without this a refused run could be blamed for an earlier run's picture, or a failed one
    // credited with it.
    fs::remove(png_);
    const std::string out = (dir_ / "out").string();
    const std::string err = (dir_ / "err").string();
    std::vector<std::string> argv = {RULE_RENDER};
    argv.insert(argv.end(), args.begin(), args.end());
    // Taken after the last insert, since a growing vector moves its strings and would leave the
    // pointers dangling.
    std::vector<char*> pointers = Pointers(argv);
    std::vector<std::string> env = Environment(setting.env);
    std::vector<char*> envPointers = Pointers(env);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int spawned = 0;
    {
        // The child's standard output and error are opened after the limit: they stay empty
        // files far below any limit a test sets.
        const InheritedLimit fileSize(RLIMIT_FSIZE, setting.fileSizeLimit);
        // With both limits set, this one saves the SIG_IGN the first put in place. Leaving the
        // scope destroys them in reverse order, so the test's own handler comes back last.
        const InheritedLimit memory(RLIMIT_AS, setting.memoryLimit);
        spawned =
            posix_spawn(&pid, RULE_RENDER, &files, nullptr, pointers.data(), envPointers.data());
    }
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself, and there is then no child to wait for.
    if (spawned != 0)
        return {-1, "", "cannot start " RULE_RENDER};
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // WNOHANG makes waitpid return 0 while the child still runs, so the loop can watch the
    // deadline between short sleeps.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return {-1, ReadFile(out), ReadFile(err) + "\n(killed: still running after 2 min)"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string errors = ReadFile(err);
    if (WIFSIGNALED(status))
        errors += "\n(died of signal " + std::to_string(WTERMSIG(status)) + ")";
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), errors};
}

std::pair<int, int> RuleRenderRun::PngSize() const {
    const std::string data = ReadFile(png_);
    // The width and height are the first fields of the IHDR chunk: 8 bytes of signature, 4 of
    // length and 4 of type put them at 16 and 20, so 24 bytes are needed.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0)
        return {-1, -1};
    auto be32 = [&](std::size_t at) {
        // The bytes go through unsigned char because a plain char may be signed, and one from 0x80
        // up would then spill ones into the higher bits. 00 00 08 4E gives 8 · 256 + 78 = 2126.
        return int((unsigned char)data[at] << 24 | (unsigned char)data[at + 1] << 16 |
                   (unsigned char)data[at + 2] << 8 | (unsigned char)data[at + 3]);
    };
    return {be32(16), be32(20)};
}

std::optional<std::uint32_t> RuleRenderRun::PngPixelsPerMetre() const {
    std::FILE* file = std::fopen(png_.c_str(), "rb");
    if (!file)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<std::uint32_t> perMetre;
    // libpng reports an error by jumping back here with a nonzero value, which skips the block and
    // goes on to the cleanup with `perMetre` still empty.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_uint_32 x = 0, y = 0;
        int unit = 0;
        if (png_get_pHYs(png, info, &x, &y, &unit) && x == y && unit == PNG_RESOLUTION_METER)
            perMetre = x;
    }
    // Reached on success and on failure alike; a null `png` or `info` is accepted.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return perMetre;
}

void RuleRenderRun::ExpectRefused(const RunResult& run, const std::string& shown,
                                  const std::string& why) const {
    EXPECT_EQ(2, run.exitCode) << shown << "\n" << run.err;
    EXPECT_FALSE(std::filesystem::exists(png_)) << shown;
    EXPECT_EQ("", run.out) << shown;
    EXPECT_EQ(0u, run.err.rfind("rule-render: ", 0)) << shown << "\n" << run.err;
    // The first newline must be the last character. On empty output both sides are npos and this
    // passes, but the prefix check above has failed by then.
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << shown << ": not one line: " << run.err;
    // An empty `why`, the default, is found in any text, so the wording is then left unchecked.
    EXPECT_NE(std::string::npos, run.err.find(why)) << shown << "\n" << run.err;
}

void RuleRenderRun::ExpectAllRefused(const std::vector<Refusal>& refusals) const {
    for (const Refusal& refusal : refusals) {
        std::string shown;
        for (const std::string& arg : refusal.args)
            shown += arg + ' ';
        ExpectRefused(Render(refusal.args), shown, refusal.why);
    }
}

}  // namespace rechenstab
