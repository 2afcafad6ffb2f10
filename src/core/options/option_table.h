// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace tessaly::options {

// What a shell offers to complete an option's value or an operand with.
enum class Completion { Nothing, File, Folder, Choice };

// One option of a program or of a subcommand. This table is the only place its names, values
// and help are written: the parser, --help, the man pages and the shell completions all read it.
struct Option {
  QString name;        // the long name without its dashes: "match"
  QChar letter;        // the short name ('0' for -0), or null
  QStringList values;  // the value names: none for a switch, {"N"}, or {"N", "M"} for two values
  QString help;        // sentences; the first one is the short help of the completions
  Completion completion = Completion::Nothing;
  QStringList choices;  // what a Choice completion offers

  bool takesValues() const { return !values.isEmpty(); }
};

// The arguments that are not options.
struct Operands {
  QString synopsis;  // "PATH...", "FILE", or empty when none are taken
  QString help;
  Completion completion = Completion::Nothing;
  bool fromStdin = false;  // "-" stands for the paths read from standard input
};

// One subcommand, or a program without subcommands.
struct Command {
  QString name;
  QString synopsis;     // the usage line after the name: "[--main | --all] PATH..."
  QString summary;      // one line in the list of commands
  QString description;  // paragraphs parted by empty lines; lines of a paragraph that begin with
                        // two blanks are shown as they stand
  std::vector<Option> options;
  Operands operands;
};

// A man page section after the commands ("OUTPUT", "EXIT STATUS").
struct Section {
  QString title;
  QString text;         // as a Command's description
  bool inHelp = false;  // also at the end of each command's --help
};

// A whole program: its own options (and operands), its subcommands, and the man page's texts.
struct Program {
  Command main;      // main.name is the program's name; its options are the program's own
  QString synopsis;  // the man page's synopsis when there are subcommands: "COMMAND [OPTION]..."
  std::vector<Command> commands;
  std::vector<Section> sections;
};

// The command's usage after its name: its own synopsis, or "[OPTION]... " and the operands.
QString commandSynopsis(const Command& command);

// The option every command has.
Option helpOption();
Option versionOption();

// The long name of the first option with the letter; empty when none has it.
QString nameOfLetter(const std::vector<Option>& options, QChar letter);
// The option of that long name, or nullptr.
const Option* findOption(const std::vector<Option>& options, const QString& name);

// "3.1".
QString programVersion();
// "tessaly-cli 3.1 (Tessaly 99)".
QString versionText(const QString& programName);

// The first sentence of a help text, without its full stop: the completions' short help.
QString firstSentence(const QString& help);

}  // namespace tessaly::options
