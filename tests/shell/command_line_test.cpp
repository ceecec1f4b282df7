#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  std::vector<std::string> arguments;
  ShellCommand command;
  std::string fileName;
  bool showSplash;
};

class CommandLineParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, ReadsTheSwitchesAndTheFile) {
  const ParseCase& expected = GetParam();
  const CommandLineInfo info = ParseCommandLine(expected.arguments);
  EXPECT_EQ(info.command, expected.command);
  EXPECT_EQ(info.fileName, expected.fileName);
  EXPECT_EQ(info.showSplash, expected.showSplash);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    testing::Values(ParseCase{{}, ShellCommand::New, "", true},
                    ParseCase{{"/home/ann/life.kvx"}, ShellCommand::Open, "/home/ann/life.kvx", true},
                    ParseCase{{"plan.kvx", "other.kvx"}, ShellCommand::Open, "plan.kvx", true},
                    ParseCase{{"/p", "plan.kvx"}, ShellCommand::Print, "plan.kvx", true},
                    ParseCase{{"-p", "plan.kvx"}, ShellCommand::Print, "plan.kvx", true},
                    // Print switches are compared with their case.
                    ParseCase{{"-P", "plan.kvx"}, ShellCommand::Open, "plan.kvx", true},
                    ParseCase{{"/Unregister"}, ShellCommand::Unregister, "", true},
                    ParseCase{{"-unregserver"}, ShellCommand::Unregister, "", true},
                    ParseCase{{"/dde"}, ShellCommand::Dde, "", true},
                    ParseCase{{"-Embedding"}, ShellCommand::New, "", false},
                    ParseCase{{"/automation", "x.kvx"}, ShellCommand::Open, "x.kvx", false},
                    ParseCase{{"-unknown", "x.kvx"}, ShellCommand::Open, "x.kvx", true},
                    // A path that happens to start like a switch name is still a path.
                    ParseCase{{"/pt.kvx"}, ShellCommand::Open, "/pt.kvx", true}));

TEST(CommandLine, PrintToTakesPrinterDriverAndPortAfterTheFile) {
  const CommandLineInfo info = ParseCommandLine({"/pt", "plan.kvx", "Office", "winspool", "LPT1:"});
  EXPECT_EQ(info.command, ShellCommand::PrintTo);
  EXPECT_EQ(info.fileName, "plan.kvx");
  EXPECT_EQ(info.printerName, "Office");
  EXPECT_EQ(info.driverName, "winspool");
  EXPECT_EQ(info.portName, "LPT1:");
}

TEST(CommandLine, EmbeddingAndAutomationSetTheirFlags) {
  EXPECT_TRUE(ParseCommandLine({"/Embedding"}).runEmbedded);
  EXPECT_TRUE(ParseCommandLine({"-AUTOMATION"}).runAutomated);
}

}  // namespace
