// The program's command line, run as a child process: what it prints on standard output and on
// standard error, and its exit status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

struct Ran {
  int status = -1;  // the exit status; -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Runs the program with `args`, its standard output and error each into a file of its own.
Ran run_app(const std::vector<std::string>& args) {
  char out_path[] = "/tmp/ui_app_test_out_XXXXXX";
  char err_path[] = "/tmp/ui_app_test_err_XXXXXX";
  const int out_fd = mkstemp(out_path);
  const int err_fd = mkstemp(err_path);
  Ran ran;
  if (out_fd < 0 || err_fd < 0) {
    ADD_FAILURE() << "no temporary files";
    return ran;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err_fd, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> all{UI_APP_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, UI_APP_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_fd);
  close(err_fd);
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << UI_APP_PATH;
  } else {
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) ran.status = WEXITSTATUS(wstatus);
  }
  ran.out = slurp(out_path);
  ran.err = slurp(err_path);
  unlink(out_path);
  unlink(err_path);
  return ran;
}

constexpr const char* kUsageLine = "usage: ui_app [--run-ms N]\n";

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

struct ArgsCase {
  const char* name;
  std::vector<std::string> args;
};
void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class AskedForHelp : public ::testing::TestWithParam<ArgsCase> {};

// Asked for: the usage on standard output, every option named, nothing run, status 0.
TEST_P(AskedForHelp, PrintsTheUsageOnStandardOutputAndSucceeds) {
  const Ran ran = run_app(GetParam().args);
  EXPECT_EQ(ran.status, 0);
  EXPECT_TRUE(starts_with(ran.out, kUsageLine)) << ran.out;
  EXPECT_NE(ran.out.find("--run-ms N"), std::string::npos);
  EXPECT_NE(ran.out.find("--help"), std::string::npos);
  EXPECT_EQ(ran.out.find("ran "), std::string::npos) << "the window was run";
  EXPECT_EQ(ran.err, "");
}
INSTANTIATE_TEST_SUITE_P(App, AskedForHelp,
                         ::testing::Values(ArgsCase{"alone", {"--help"}},
                                           ArgsCase{"after_a_run_length", {"--run-ms", "50", "--help"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class BadArguments : public ::testing::TestWithParam<ArgsCase> {};

// An unknown or malformed argument: the usage line on standard error, nothing on standard
// output, status 2.
TEST_P(BadArguments, PrintTheUsageOnStandardErrorAndFailWithTwo) {
  const Ran ran = run_app(GetParam().args);
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.err, kUsageLine);
  EXPECT_EQ(ran.out, "");
}
INSTANTIATE_TEST_SUITE_P(App, BadArguments,
                         ::testing::Values(ArgsCase{"unknown", {"--verbose"}}, ArgsCase{"short_help", {"-h"}},
                                           ArgsCase{"a_bare_word", {"help"}},
                                           ArgsCase{"run_length_missing", {"--run-ms"}},
                                           ArgsCase{"run_length_not_a_number", {"--run-ms", "abc"}},
                                           ArgsCase{"run_length_with_a_tail", {"--run-ms", "12x"}},
                                           ArgsCase{"run_length_negative", {"--run-ms", "-5"}},
                                           ArgsCase{"unknown_before_help", {"--verbose", "--help"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain run still reports on standard output and succeeds.
TEST(App, ARunReportsOnStandardOutput) {
  const Ran ran = run_app({"--run-ms", "50"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_TRUE(starts_with(ran.out, "ran 50 ms: ")) << ran.out;
  EXPECT_NE(ran.out.find("\ndropped: 0 timers running"), std::string::npos) << ran.out;
  EXPECT_EQ(ran.err, "");
}

}  // namespace
