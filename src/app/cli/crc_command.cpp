// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>

#include "app/cli/cli_command.h"
#include "app/cli/listing_output.h"
#include "core/search/file_crc.h"

namespace tessaly::cli {
namespace {

int runCrc(const Arguments& parser) {
  const QStringList arguments = parser.operands();
  // failUsage prints the message followed by this command's usage, and the run ends with
  // kExitRefused.
  if (arguments.isEmpty()) return failUsage(QStringLiteral("No file given."));
  // Every file is checked before any line is written, so a failed run prints nothing.
  for (const QString& path : arguments) {
    const QFileInfo info(path);
    // A folder or an unreadable file ends the run with exit code 1 before any output, even though
    // the command line itself was valid.
    if (!info.isFile() || !info.isReadable()) {
      printError(QStringLiteral("Cannot read the file ") + path);
      return kExitIncomplete;
    }
  }
  QString text;
  // "%8X" writes uppercase hex padded with spaces to eight columns, so a checksum of 0x1A2B is
  // written as "    1A2B".
  for (const QString& path : arguments) text += textRow({QString::asprintf("%8X", fileCRC(path)), path});
  printOut(text);
  return 0;
}

CliCommand crcCommand() {
  return {
      {QStringLiteral("crc"),
       {},
       QStringLiteral("Each file's checksum and its path."),
       QStringLiteral("The checksum is the sum of the CRC-32 of the file's 2048-byte blocks, as the pair comparison "
                      "window shows it, in hexadecimal; a tab parts it from the path."),
       {},
       {QStringLiteral("FILE..."), QStringLiteral("The files to read."), Completion::File, true}},
      runCrc};
}

// Registration runs during static initialisation; the command itself is only made when commands()
// is first called.
const bool registered = registerCommand(crcCommand);

}  // namespace
}  // namespace tessaly::cli
