/*
 * Checks how ParseCommandLine turns an argument list into a command, a file name and flags. A
 * table of cases drives one parameterized test that compares the command, the file and the splash
 * setting. Two plain tests cover what the table has no columns for: the printer fields and the
 * embedding and automation flags. Each parse starts from its own list, so the cases share no state
 * and can run in any order.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  const char* name;
  // Holds the arguments without the program's name, so an empty list stands for a bare start.
  std::vector<std::string> arguments;
  ShellCommand command;
  std::string fileName;
  bool showSplash;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class CommandLineParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, ReadsTheSwitchesAndTheFile) {
  const ParseCase& expected = GetParam();
  const CommandLineInfo info = ParseCommandLine(expected.arguments);
  EXPECT_EQ(info.command, expected.command);
  EXPECT_EQ(info.fileName, expected.fileName);
  EXPECT_EQ(info.showSplash, expected.showSplash);
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and free of spaces and punctuation. A file turns New into Open but leaves the splash
// setting alone: "-Embedding" alone gives New and "/automation" with x.kvx gives Open, both
// without a splash.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    testing::Values(ParseCase{"Nothing", {}, ShellCommand::New, "", true},
                    ParseCase{"AbsolutePath", {"/home/ann/life.kvx"}, ShellCommand::Open, "/home/ann/life.kvx", true},
                    ParseCase{"FirstFileWins", {"plan.kvx", "other.kvx"}, ShellCommand::Open, "plan.kvx", true},
                    ParseCase{"SlashPrint", {"/p", "plan.kvx"}, ShellCommand::Print, "plan.kvx", true},
                    ParseCase{"DashPrint", {"-p", "plan.kvx"}, ShellCommand::Print, "plan.kvx", true},
                    // Print switches act only in their own case, but in any
                    // case they are switches: the plan after them opens.
                    ParseCase{"DashUpperPrint", {"-P", "plan.kvx"}, ShellCommand::Open, "plan.kvx", true},
                    ParseCase{"SlashUpperPrint", {"/P", "plan.kvx"}, ShellCommand::Open, "plan.kvx", true},
                    ParseCase{"SlashUpperPrintTo", {"/PT", "plan.kvx", "Office"}, ShellCommand::Open, "plan.kvx",
                              true},
                    ParseCase{"Unregister", {"/Unregister"}, ShellCommand::Unregister, "", true},
                    ParseCase{"LowerUnregserver", {"-unregserver"}, ShellCommand::Unregister, "", true},
                    ParseCase{"Dde", {"/dde"}, ShellCommand::Dde, "", true},
                    ParseCase{"UpperDde", {"/DDE"}, ShellCommand::Dde, "", true},
                    ParseCase{"Embedding", {"-Embedding"}, ShellCommand::New, "", false},
                    ParseCase{"AutomationWithFile", {"/automation", "x.kvx"}, ShellCommand::Open, "x.kvx", false},
                    ParseCase{"UnknownSwitch", {"-unknown", "x.kvx"}, ShellCommand::Open, "x.kvx", true},
                    // A path that happens to start like a switch name is still a path.
                    ParseCase{"PathLikeASwitch", {"/pt.kvx"}, ShellCommand::Open, "/pt.kvx", true}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The values after the switch are told apart by position alone. The switch must be lower case
// here, since the table expects "/PT" to open the plan instead.
TEST(CommandLine, PrintToTakesPrinterDriverAndPortAfterTheFile) {
  const CommandLineInfo info = ParseCommandLine({"/pt", "plan.kvx", "Office", "winspool", "LPT1:"});
  EXPECT_EQ(info.command, ShellCommand::PrintTo);
  EXPECT_EQ(info.fileName, "plan.kvx");
  EXPECT_EQ(info.printerName, "Office");
  EXPECT_EQ(info.driverName, "winspool");
  EXPECT_EQ(info.portName, "LPT1:");
}

// The two spellings differ in prefix and case on purpose: either prefix works, and these switches
// ignore case, unlike the print ones.
TEST(CommandLine, EmbeddingAndAutomationSetTheirFlags) {
  EXPECT_TRUE(ParseCommandLine({"/Embedding"}).runEmbedded);
  EXPECT_TRUE(ParseCommandLine({"-AUTOMATION"}).runAutomated);
}

}  // namespace
