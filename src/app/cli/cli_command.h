// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/common/dialogs.h"
#include "core/options/command_line.h"
#include "core/options/option_table.h"

namespace tessaly::cli {

using options::Arguments;
using options::Completion;
using options::Option;

// Options that the framework reads for every command that has them: -0 decides how "-" is
// read, --human how numbers and dates are written.
inline const QString kNullOption = QStringLiteral("null");
inline const QString kHumanOption = QStringLiteral("human");

// The exit codes of every subcommand.
inline constexpr int kExitDone = 0;
inline constexpr int kExitIncomplete = 1;  // it ran, but something failed or was left
inline constexpr int kExitRefused = 2;     // a wrong command line or a refusal: nothing was done

// One subcommand of tessaly-cli: its option table and what it runs. run gets the arguments the
// table allowed and returns the exit code; messages go to stderr, results to stdout.
struct CliCommand {
  options::Command definition;
  std::function<int(const Arguments& arguments)> run;
};

// Called from a static initialiser in each subcommand's file with the function that makes the
// command; it is made on first use, when the constants of every file are there.
bool registerCommand(CliCommand (*make)());
// Every subcommand, with --help added to each table.
const std::vector<CliCommand>& commands();
// The whole program's table: its own options, every subcommand by name, the man page's sections.
options::Program cliProgram();

// Reads the arguments after the subcommand's name by its table and runs it; a line that does
// not fit the table is explained on stderr with the usage, and nothing runs.
int runCommand(const CliCommand& command, const QStringList& commandLine);

// Prints the message on stderr.
void printError(const QString& message);
// A refusal: prints the message and returns kExitRefused.
int fail(const QString& message);
// A refused command line: the message followed by the running subcommand's usage; kExitRefused.
int failUsage(const QString& message);
// Writes text to stdout as UTF-8, file names as their own bytes.
void printOut(const QString& text);
void writeOut(const QByteArray& bytes);

// An option with one value: "--html FILE".
Option valueOption(const QString& name, const QString& valueName, const QString& help,
                   Completion completion = Completion::Nothing);
// A switch: "--all".
Option switchOption(const QString& name, const QString& help);

// While it lives, the program's boxes become lines on stderr and every question gets the
// refusing answer (or Yes, when the user said so on the command line) and is printed with it;
// a run that showed an error or a warning has failed.
class MessagesToStderr final : public RefusingDialogs {
 public:
  explicit MessagesToStderr(bool answerYes = false);
  ~MessagesToStderr() override;
  bool failed() const { return failed_; }

  void message(MessageStyle style, const QString& text) override;
  Answer ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
             Answer defaultAnswer) override;

 private:
  bool answerYes_;
  bool failed_ = false;
};

}  // namespace tessaly::cli
