// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"

#include <algorithm>
#include <cstdio>

#include "app/cli/cli_program.h"
#include "core/options/help_text.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

std::vector<CliCommand (*)()>& registry() {
  static std::vector<CliCommand (*)()> makers;
  return makers;
}

// The subcommand whose usage a refused command line is shown.
const CliCommand* running = nullptr;

}  // namespace

bool registerCommand(CliCommand (*make)()) {
  registry().push_back(make);
  return true;
}

const std::vector<CliCommand>& commands() {
  static const std::vector<CliCommand> all = [] {
    std::vector<CliCommand> made;
    for (CliCommand (*make)() : registry()) {
      made.push_back(make());
      made.back().spec.options.push_back(options::helpOption());
    }
    return made;
  }();
  return all;
}

options::Program cliProgram() {
  options::Program program = programTexts();
  for (const CliCommand& command : commands()) program.commands.push_back(command.spec);
  std::sort(program.commands.begin(), program.commands.end(),
            [](const options::Command& a, const options::Command& b) { return a.name < b.name; });
  return program;
}

int runCommand(const CliCommand& command, const QStringList& arguments) {
  running = &command;
  QString problem;
  const std::optional<Arguments> parsed = options::parseArguments(command.spec.options, arguments, &problem);
  if (!parsed) return failUsage(problem);
  if (parsed->isSet(options::helpOption().name)) {
    printOut(options::commandHelp(cliProgram(), command.spec));
    return kExitDone;
  }
  return command.run(*parsed);
}

void printError(const QString& message) {
  std::fputs(platform::encodePath(message).constData(), stderr);
  std::fputc('\n', stderr);
}

int fail(const QString& message) {
  printError(message);
  return kExitRefused;
}

int failUsage(const QString& message) {
  const options::Program program = cliProgram();
  const QString usage = running ? options::usageLine(program, running->spec).trimmed()
                                : QStringLiteral("Usage: ") + program.main.name + u' ' + program.synopsis;
  return fail(message + u' ' + usage);
}

void printOut(const QString& text) { std::fputs(platform::encodePath(text).constData(), stdout); }

Option valueOption(const QString& name, const QString& valueName, const QString& help, Completion completion) {
  return {name, {}, {valueName}, help, completion, {}};
}

Option switchOption(const QString& name, const QString& help) { return {name, {}, {}, help, Completion::Nothing, {}}; }

MessagesToStderr::MessagesToStderr(bool answerYes) : answerYes_(answerYes) { setDialogs(this); }
MessagesToStderr::~MessagesToStderr() { setDialogs(nullptr); }

void MessagesToStderr::message(MessageStyle style, const QString& text) {
  printError(text);
  if (style == MessageStyle::Error || style == MessageStyle::Warning) failed_ = true;
}

Answer MessagesToStderr::ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
                             Answer defaultAnswer) {
  const Answer answer = answerYes_ && answers != AnswerSet::OkCancel
                            ? Answer::Yes
                            : RefusingDialogs::ask(style, caption, text, answers, defaultAnswer);
  const QString said = answer == Answer::Yes  ? QStringLiteral("Yes")
                       : answer == Answer::No ? QStringLiteral("No")
                                              : QStringLiteral("Cancel");
  printError(text + QStringLiteral("\nAnswered ") + said + u'.');
  return answer;
}

}  // namespace tessaly::cli
