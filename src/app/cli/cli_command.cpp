// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"

#include <QLocale>
#include <algorithm>
#include <cstdio>

#include "app/cli/cli_program.h"
#include "app/cli/cli_progress.h"
#include "core/common/date_texts.h"
#include "core/options/help_text.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

// The makers are held in a function-local static, so a registerCommand call from another file's
// static initialiser always finds the vector built, whatever order the files are initialised in.
std::vector<CliCommand (*)()>& registry() {
  static std::vector<CliCommand (*)()> makers;
  return makers;
}

// The subcommand whose usage a refused command line is shown.
const CliCommand* running = nullptr;

// How "-" is read where a command writes no paths of its own.
Option nulInputOption() {
  // -0 takes no value and completes nothing. commands() adds it only to tables that read "-" from
  // standard input and do not already define their own option of that name.
  return {kNullOption,
          u'0',
          {},
          QStringLiteral("The paths that \"-\" reads are ended by NULs rather than by line feeds."),
          Completion::Nothing,
          {}};
}

// Numbers, dates and file types as the windows show them: the user's locale, four-digit years.
void useWindowFormats() { setShortDateFormat(fix2000(shortDateFormat())); }

// The same in every locale, as scripts read them: no thousands separators, ISO dates, 24-hour
// times, the type names in English.
void useScriptFormats() {
  // Only QLocale objects made after this call follow the new default. That is why runCommand picks
  // the formats before the command runs, not partway through it.
  QLocale::setDefault(QLocale::c());
  setShortDateFormat(QStringLiteral("yyyy-MM-dd"));
}

// Every "-" operand replaced by the paths standard input holds, read once.
QStringList withPathsFromStdin(const QStringList& operands, bool nulSeparated) {
  QStringList expanded;
  // Standard input can be read only once, so only the first "-" is expanded and any later "-" is
  // dropped: the operands "a - b -" become a, the paths read from standard input, then b.
  bool read = false;
  for (const QString& operand : operands) {
    if (operand != u'-') {
      expanded.append(operand);
    } else if (!read) {
      read = true;
      QByteArray input;
      // The loop reads 64 KiB at a time into a stack buffer and stops when fread returns 0, at end
      // of input or on an error, appending only the bytes it actually got.
      char buffer[1 << 16];
      while (const size_t got = std::fread(buffer, 1, sizeof buffer, stdin)) input.append(buffer, qsizetype(got));
      expanded += options::splitPathList(input, nulSeparated);
    }
  }
  return expanded;
}

}  // namespace

// It returns a bool only so that a namespace-scope constant can be initialised with the call,
// which runs the registration during static initialisation.
bool registerCommand(CliCommand (*make)()) {
  registry().push_back(make);
  return true;
}

const std::vector<CliCommand>& commands() {
  // The table is built once, on the first call, so a maker registered after that call is never
  // seen. Each table first gets -0 where needed and then --help as its last option.
  static const std::vector<CliCommand> all = [] {
    std::vector<CliCommand> made;
    for (CliCommand (*make)() : registry()) {
      made.push_back(make());
      std::vector<Option>& table = made.back().definition.options;
      if (made.back().definition.operands.fromStdin && !options::findOption(table, kNullOption))
        table.push_back(nulInputOption());
      table.push_back(options::helpOption());
    }
    return made;
  }();
  return all;
}

options::Program cliProgram() {
  options::Program program = programTexts();
  for (const CliCommand& command : commands()) program.commands.push_back(command.definition);
  // Registration order follows static initialisation across files, which is unspecified, so the
  // commands are sorted by name to give help a stable order.
  std::sort(program.commands.begin(), program.commands.end(),
            [](const options::Command& a, const options::Command& b) { return a.name < b.name; });
  return program;
}

int runCommand(const CliCommand& command, const QStringList& commandLine) {
  // This is recorded before parsing, so a failUsage call from inside the command's run also shows
  // this command's usage.
  running = &command;
  QString problem;
  const std::optional<Arguments> parsed = options::parseArguments(command.definition.options, commandLine, &problem);
  if (!parsed) return failUsage(problem);
  // --help wins over everything else. The formats are left as they are and standard input is never
  // read, so help does not wait for piped input.
  if (parsed->isSet(options::helpOption().name)) {
    printOut(options::commandHelp(cliProgram(), command.definition));
    return kExitDone;
  }
  // This is a copy because parsed is const and its operands may be replaced below.
  Arguments arguments = *parsed;
  if (arguments.isSet(kHumanOption)) {
    useWindowFormats();
  } else {
    useScriptFormats();
  }
  // The "-" operands are expanded only after the help check and the format choice, just before
  // run, so the command sees plain paths.
  if (command.definition.operands.fromStdin)
    arguments.setOperands(withPathsFromStdin(arguments.operands(), arguments.isSet(kNullOption)));
  return command.run(arguments);
}

void printError(const QString& message) {
  // The progress line is cleared first, so a message does not land on the end of a half-drawn "\r"
  // line.
  clearProgressLine();
  std::fputs(platform::encodePath(message).constData(), stderr);
  std::fputc('\n', stderr);
}

int fail(const QString& message) {
  printError(message);
  return kExitRefused;
}

int failUsage(const QString& message) {
  const options::Program program = cliProgram();
  // running is still null when a command line fails before any subcommand is chosen. In that case
  // the program's own synopsis is shown: "Usage: tessaly-cli COMMAND [OPTION]... [OPERAND]...".
  const QString usage = running ? options::usageLine(program, running->definition).trimmed()
                                : QStringLiteral("Usage: ") + program.main.name + u' ' + program.synopsis;
  return fail(message + u' ' + usage);
}

void printOut(const QString& text) { writeOut(platform::encodePath(text)); }

// No line feed is added and nothing is flushed, so callers pass complete lines.
void writeOut(const QByteArray& bytes) {
  clearProgressLine();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

Option valueOption(const QString& name, const QString& valueName, const QString& help, Completion completion) {
  return {name, {}, {valueName}, help, completion, {}};
}

Option switchOption(const QString& name, const QString& help) { return {name, {}, {}, help, Completion::Nothing, {}}; }

// While it lives, this object is the program's dialogs. The destructor resets them to null rather
// than to any earlier handler, so instances must not be nested.
MessagesToStderr::MessagesToStderr(bool answerYes) : answerYes_(answerYes) { setDialogs(this); }
MessagesToStderr::~MessagesToStderr() { setDialogs(nullptr); }

void MessagesToStderr::message(MessageStyle style, const QString& text) {
  printError(text);
  // Only error and warning boxes make the run fail; the other styles are printed and nothing more.
  if (style == MessageStyle::Error || style == MessageStyle::Warning) failed_ = true;
}

Answer MessagesToStderr::ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
                             Answer defaultAnswer) {
  // Yes is given only when the user asked for it and the question is not an OK/Cancel one.
  // Otherwise the base class answers. Any answer other than Yes or No is printed as Cancel.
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
