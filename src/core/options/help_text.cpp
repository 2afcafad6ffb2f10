// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/help_text.h"

#include "core/options/command_line.h"

namespace tessaly::options {
namespace {

// Option forms start two columns in, their help six, and command summaries at column 18.
constexpr int kOptionIndent = 2;
constexpr int kHelpIndent = 6;
constexpr int kCommandColumn = 18;

// Lines with two leading blanks skip word filling, so any layout they carry survives.
bool isVerbatim(const QString& line) { return line.startsWith(QStringLiteral("  ")); }

// Fills greedily: a word joins the line unless line + space + word would pass width - indent. A
// word longer than the room gets a line of its own and is not split. With width 79 and indent 6,
// each line holds 73 characters of text.
QString fillLines(const QStringList& words, int indent, int width) {
  const QString margin(indent, u' ');
  QString text;
  QString line;
  for (const QString& word : words) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > width - indent) {
      text += margin + line + u'\n';
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  // With no words the result is empty, so no blank line is added.
  if (!line.isEmpty()) text += margin + line + u'\n';
  return text;
}

QString optionsBlock(const std::vector<Option>& options) {
  QString text;
  // Each option gets its forms on one line, followed by its help filled at indent 6.
  for (const Option& option : options)
    text += QString(kOptionIndent, u' ') + optionForms(option) + u'\n' + fillParagraphs(option.help, kHelpIndent);
  return text;
}

}  // namespace

QString fillParagraphs(const QString& text, int indent, int width) {
  QStringList paragraphs;
  for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
    QString filled;
    QStringList words;
    for (const QString& line : paragraph.split(u'\n')) {
      // A verbatim line first flushes the words gathered so far, so the text before and after it
      // keeps its order.
      if (isVerbatim(line)) {
        filled += fillLines(words, indent, width);
        words.clear();
        filled += QString(indent, u' ') + line + u'\n';
      } else {
        words += line.split(u' ', Qt::SkipEmptyParts);
      }
    }
    filled += fillLines(words, indent, width);
    paragraphs.append(filled);
  }
  // Each filled paragraph already ends in a newline, so joining them with one more leaves an empty
  // line between paragraphs.
  return paragraphs.join(u'\n');
}

QString optionForms(const Option& option) {
  QString forms = typedName(option.name);
  if (!option.letter.isNull()) forms.prepend(QStringLiteral("-") + option.letter + QStringLiteral(", "));
  for (const QString& value : option.values) forms += u' ' + value;
  return forms;
}

QString usageLine(const Program& program, const Command& command) {
  QString line = QStringLiteral("Usage: ") + program.main.name;
  // In a program without subcommands the command's name is the program's own, so it is not written
  // twice.
  if (command.name != program.main.name) line += u' ' + command.name;
  const QString synopsis = commandSynopsis(command);
  if (!synopsis.isEmpty()) line += u' ' + synopsis;
  return line + u'\n';
}

QString programHelp(const Program& program) {
  // A temporary Command carries the program-level synopsis into usageLine. Its name equals the
  // main name, so no command word is added.
  QString text = usageLine(program, Command{program.main.name, program.synopsis, {}, {}, {}, {}}) + u'\n' +
                 fillParagraphs(program.main.summary, 0) + QStringLiteral("\nCommands:\n");
  for (const Command& command : program.commands) {
    QString name = QString(kOptionIndent, u' ') + command.name;
    // Names of up to 15 characters are padded to column 18 so the summary starts on the same line.
    // A 16-character name would fill all 18 columns, so it gets its own line and the summary
    // starts below it at column 18.
    if (name.size() < kCommandColumn) {
      name = name.leftJustified(kCommandColumn);
    } else {
      name += u'\n' + QString(kCommandColumn, u' ');
    }
    const QString summary = fillParagraphs(command.summary, kCommandColumn);
    // The summary is filled at indent 18 and its first 18 blanks are cut, because the name already
    // fills them; its later lines keep the indent.
    text += name + summary.mid(kCommandColumn);
  }
  text += QStringLiteral("\nOptions:\n") + optionsBlock(program.main.options);
  text += QStringLiteral("\n") +
          fillParagraphs(QStringLiteral("\"%1 COMMAND --help\" shows a command's options; \"man %1\" tells the "
                                        "output formats.")
                             .arg(program.main.name),
                         0);
  return text;
}

QString commandHelp(const Program& program, const Command& command) {
  QString text = usageLine(program, command) + u'\n' + fillParagraphs(command.summary, 0);
  if (!command.description.isEmpty()) text += u'\n' + fillParagraphs(command.description, 0);
  // The operands paragraph appears only when there is both a synopsis and help text for it.
  if (!command.operands.synopsis.isEmpty() && !command.operands.help.isEmpty())
    text += u'\n' + fillParagraphs(command.operands.synopsis + QStringLiteral(": ") + command.operands.help, 0);
  text += QStringLiteral("\nOptions:\n") + optionsBlock(command.options);
  for (const Section& section : program.sections) {
    // Only sections marked for the help are shown, with their text filled two columns in.
    if (section.inHelp) text += u'\n' + section.title + QStringLiteral(":\n") + fillParagraphs(section.text, 2);
  }
  return text;
}

}  // namespace tessaly::options
