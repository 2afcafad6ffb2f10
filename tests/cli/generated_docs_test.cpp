// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "app/cli/cli_command.h"
#include "app/tessaly/gui_program.h"
#include "core/options/completions.h"
#include "core/options/man_page.h"

namespace tessaly {
namespace {

// Reads a file below the generated-docs folder the build names. A missing or unreadable file gives
// an empty string, so the comparisons fail instead of the test stopping.
QString generated(const QString& relative) {
  QFile file(QStringLiteral(TESSALY_GENERATED_DOCS "/") + relative);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Generated {
  QString man;
  QString bash;
  QString zsh;
  QString fish;
};

// The paths follow from the main command's name: man/<name>.1, bash/<name>, zsh/_<name> and
// fish/<name>.fish.
Generated generatedFor(const options::Program& program) {
  const QString name = program.main.name;
  return {generated(QStringLiteral("man/") + name + QStringLiteral(".1")), generated(QStringLiteral("bash/") + name),
          generated(QStringLiteral("zsh/_") + name),
          generated(QStringLiteral("fish/") + name + QStringLiteral(".fish"))};
}

// Every command and option of the table, as each document spells it.
void expectEveryOptionNamed(const options::Program& program) {
  const Generated documents = generatedFor(program);
  // An empty man page means the file was not found, and the assertion ends the checks for this
  // program.
  ASSERT_FALSE(documents.man.isEmpty()) << program.main.name.toStdString();
  // The build made them from the tables as they are now.
  EXPECT_EQ(documents.man, options::manPage(program));
  EXPECT_EQ(documents.bash, options::bashCompletion(program));
  EXPECT_EQ(documents.zsh, options::zshCompletion(program));
  EXPECT_EQ(documents.fish, options::fishCompletion(program));

  // A copy with the main command appended, so the main command's options are checked too. The name
  // checks that follow skip the main command itself.
  std::vector<options::Command> commands = program.commands;
  commands.push_back(program.main);
  for (const options::Command& command : commands) {
    if (command.name != program.main.name) {
      // roff writes a hyphen as "\-", so the command name is escaped before looking for its .SS
      // heading.
      EXPECT_TRUE(documents.man.contains(QStringLiteral(".SS ") + QString(command.name).replace(u'-', "\\-")))
          << command.name.toStdString();
      EXPECT_TRUE(documents.fish.contains(QStringLiteral(" -a ") + command.name)) << command.name.toStdString();
      // The zsh script names each command as a case label: eight spaces, the name, then ')'.
      EXPECT_TRUE(documents.zsh.contains(QStringLiteral("        ") + command.name + u')'))
          << command.name.toStdString();
    }
    for (const options::Option& option : command.options) {
      const std::string where = command.name.toStdString() + " --" + option.name.toStdString();
      // In the man page each option is in bold as \fB\-\-name\fR, with every hyphen escaped.
      EXPECT_TRUE(documents.man.contains(QStringLiteral("\\fB\\-\\-") + QString(option.name).replace(u'-', "\\-") +
                                         QStringLiteral("\\fR")))
          << where;
      // "--name" as a word of its own, not the start of a longer option.
      const QRegularExpression typed(QStringLiteral("(^|[^-\\w])--") + QRegularExpression::escape(option.name) +
                                     QStringLiteral("($|[^-\\w])"));
      // The pattern needs a character that is neither a hyphen nor a word character, or the line's
      // end, on each side. For "out", "--output" and "--out-file" do not count, but "--out"
      // followed by a space does.
      EXPECT_TRUE(documents.bash.contains(typed)) << where;
      EXPECT_TRUE(documents.zsh.contains(typed)) << where;
      // fish names a long option after " -l ".
      EXPECT_TRUE(documents.fish.contains(QStringLiteral(" -l ") + option.name)) << where;
    }
  }
}

// The CLI and the GUI programs each have their own table and their own generated files.
TEST(GeneratedDocuments, TheManPagesAndCompletionsNameEveryCommandAndOptionOfBothPrograms) {
  expectEveryOptionNamed(cli::cliProgram());
  expectEveryOptionNamed(app::guiProgram());
}

// The CLI page must have OUTPUT, EXIT STATUS and STANDARD INPUT sections; the GUI page only EXIT
// STATUS.
TEST(GeneratedDocuments, TheManPagesTellTheExitStatusAndTheOutputForms) {
  const QString cliPage = generatedFor(cli::cliProgram()).man;
  for (const char* section : {".SH \"OUTPUT\"", ".SH \"EXIT STATUS\"", ".SH \"STANDARD INPUT\""})
    EXPECT_TRUE(cliPage.contains(QString::fromUtf8(section))) << section;
  EXPECT_TRUE(generatedFor(app::guiProgram()).man.contains(QStringLiteral(".SH \"EXIT STATUS\"")));
}

}  // namespace
}  // namespace tessaly
