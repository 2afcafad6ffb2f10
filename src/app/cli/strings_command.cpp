// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "app/cli/cli_command.h"
#include "core/common/extract_strings.h"

namespace tessaly::cli {
namespace {

// The lengths the viewer's "Peek at strings" uses.
constexpr int kMinimumLength = 5;
constexpr int kMaximumLength = 100;

// Exactly one operand is accepted; none, or two and more, is a usage error.
int runStrings(const Arguments& parser) {
  if (parser.operands().size() != 1) return failUsage(QStringLiteral("Give one file."));

  QTemporaryFile strings(QDir::tempPath() + QStringLiteral("/strXXXXXX"));
  if (!strings.open()) {
    printError(QStringLiteral("Cannot make a temporary file in ") + QDir::tempPath());
    return kExitIncomplete;
  }
  // The temporary file is opened only to create it and fix its name, then closed so extractStrings
  // can write to it by that name; the object still removes the file when it goes out of scope.
  strings.close();
  MessagesToStderr messages;
  // The bounds are passed on to extractStrings unchanged; a failed extraction returns the
  // incomplete exit code with no further message here.
  if (!extractStrings(parser.operands().first(), strings.fileName(), kMinimumLength, kMaximumLength))
    return kExitIncomplete;
  QFile written(strings.fileName());
  if (!written.open(QIODevice::ReadOnly)) {
    printError(QStringLiteral("Cannot read ") + strings.fileName());
    return kExitIncomplete;
  }
  // The bytes are decoded as Latin-1, so every byte becomes exactly one character and no byte
  // sequence is rejected.
  printOut(QString::fromLatin1(written.readAll()));
  return 0;
}

CliCommand stringsCommand() {
  return {{QStringLiteral("strings"),
           {},
           QStringLiteral("The readable strings of a file, one a line."),
           QStringLiteral("Runs of 6 to 101 letters, digits and blanks, as the viewer's \"Peek at "
                          "strings\" lists them."),
           {},
           {QStringLiteral("FILE"), QStringLiteral("The file to read."), Completion::File, true}},
          runStrings};
}

const bool registered = registerCommand(stringsCommand);

}  // namespace
}  // namespace tessaly::cli
