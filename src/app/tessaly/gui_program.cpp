// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tessaly/gui_program.h"

#include <cstdio>

#include "core/options/command_line.h"
#include "core/options/help_text.h"
#include "platform/directory_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::app {
namespace {

// Exit code after --help or --version has been answered.
constexpr int kExitDone = 0;

// Text goes through encodePath, the encoding used for paths, and no newline is added, so callers
// give their own.
void print(FILE* stream, const QString& text) { std::fputs(platform::encodePath(text).constData(), stream); }

void refuse(const QString& message) {
  // The message is followed by the usage line of the main command on stderr.
  print(stderr, message + u' ' + options::usageLine(guiProgram(), guiProgram().main));
}

}  // namespace

// A fresh table is built on each call; the other functions here call it again whenever they need
// it.
options::Program guiProgram() {
  options::Program program;
  options::Command& main = program.main;
  main.name = QStringLiteral("tessaly");
  main.summary = QStringLiteral("Finds and reclaims disk space.");
  main.description = QStringLiteral(
      "The main window opens ten tools: duplicate files, file hogs, files by date, folder hogs, statistics, "
      "browse, quick clean, the internet cache, unzip and the safe harbor. Every tool that finds files lists them in a "
      "grid; the marked rows go to "
      "one confirmation window, which holds back whatever the safe harbor protects and then deletes the rest, "
      "moves it to the trash, or zips it into an archive first. The manual is in the program's Help.\n\n"
      "The Qt toolkit's own options (such as -platform or -style) are taken as well.");
  main.options = {options::helpOption(), options::versionOption()};
  // The folder operand is optional and completed as a folder name.
  main.operands = {QStringLiteral("[FOLDER]"),
                   QStringLiteral("Opens folder hogs on the folder at once, its main folders measured, as a file "
                                  "manager's \"Open with\" expects."),
                   options::Completion::Folder, false};
  program.sections = {
      {QStringLiteral("Exit status"),
       QStringLiteral("0 when the main window was closed; 2 for a wrong command line or a FOLDER that cannot be "
                      "opened."),
       false},
      {QStringLiteral("Files"),
       QStringLiteral("$XDG_CONFIG_HOME/tessaly/registry.ini: the settings, the stored lists and the window "
                      "places.\n\n$XDG_DATA_HOME/tessaly/folders.txt: the safe harbor's folder list."),
       false},
      {QStringLiteral("See also"), QStringLiteral("tessaly-cli(1)"), false},
  };
  return program;
}

std::optional<int> answerOnTerminal(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    // "--" ends the search, so a folder named --help given after it is not taken for the option.
    if (argument == QStringLiteral("--")) break;
    // The first match wins: "--version --help" prints only the version.
    if (argument == QStringLiteral("--version")) {
      print(stdout, options::versionText(guiProgram().main.name) + u'\n');
      return kExitDone;
    }
    if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
      print(stdout, options::commandHelp(guiProgram(), guiProgram().main));
      return kExitDone;
    }
  }
  // nullopt means nothing was printed and the caller goes on to start the window.
  return std::nullopt;
}

std::optional<QString> folderToOpen(const QStringList& arguments) {
  QString problem;
  const std::optional<options::Arguments> parsed =
      options::parseArguments(guiProgram().main.options, arguments, &problem);
  if (!parsed) {
    refuse(problem);
    return std::nullopt;
  }
  const QStringList& operands = parsed->operands();
  // More than one operand is refused, e.g. "tessaly a b".
  if (operands.size() > 1) {
    refuse(QStringLiteral("Give one folder."));
    return std::nullopt;
  }
  // An empty string means no folder was given.
  if (operands.isEmpty()) return QString();
  const QString folder = platform::absolutePath(operands.first());
  // The folder is tried by opening it; unlike parse errors, this failure prints no usage line.
  if (!platform::OpenFolder::openRoot(folder).isOpen()) {
    print(stderr, QStringLiteral("Can't open drive ") + folder + u'\n');
    return std::nullopt;
  }
  return folder;
}

}  // namespace tessaly::app
