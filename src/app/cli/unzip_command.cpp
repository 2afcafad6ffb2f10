// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_command.h"
#include "app/cli/cli_progress.h"
#include "app/cli/listing_output.h"
#include "core/archive/zip_reader.h"
#include "platform/host_files.h"
#include "platform/host_path.h"

namespace tessaly::cli {
namespace {

const QString kListOption = QStringLiteral("list");

int runUnzip(const Arguments& parser) {
  const QStringList positional = parser.operands();
  const bool listing = parser.isSet(kListOption);
  // Two operands restore; --list also allows a single operand, e.g. "--list a.zip"; with --list
  // and two operands the destination is read but not used.
  if (positional.size() != 2 && !(listing && positional.size() == 1))
    return failUsage(QStringLiteral("An archive and a destination folder."));

  // The archive path is made absolute before opening, so the error message shows the same path
  // that was tried.
  const QString archivePath = platform::absolutePath(positional[0]);
  ZipReader reader;
  QString reason;
  // When opening fails, the reader's own reason is printed on the line below the path.
  if (!reader.open(archivePath, &reason)) {
    printError(QStringLiteral("Cannot open the archive ") + platform::displayPath(archivePath) + u'\n' + reason);
    return kExitIncomplete;
  }
  if (listing) {
    // The names as they are stored, byte for byte, escaped as every text output escapes them.
    for (const QString& entry : reader.entries()) printOut(textRow({entry}));
    return kExitDone;
  }
  // Failures become lines on stderr, as the window shows them in boxes; no password is asked.
  CliProgress progress(parser);
  // The destination is made absolute too; extractAll reports through the progress as it goes and
  // returns the summary printed below.
  const ExtractionSummary summary = reader.extractAll(platform::absolutePath(positional[1]), progress);
  printOut(extractionSummaryText(summary) + u'\n');
  // The exit code is 0 only when every entry was restored, and 1 otherwise, even though the
  // summary was printed either way.
  return summary.complete() ? 0 : 1;
}

CliCommand unzipCommand() {
  return {{QStringLiteral("unzip"),
           QStringLiteral("ARCHIVE DESTINATION | --list ARCHIVE"),
           QStringLiteral("Restores an archive's files below DESTINATION, or lists its entries."),
           QStringLiteral("\"/\" as DESTINATION puts the files back where they were. The closing words go to standard "
                          "output, each entry that could not be restored to standard error."),
           {switchOption(kListOption, QStringLiteral("Lists the entries, one a line, as their stored bytes, instead of "
                                                     "restoring them; DESTINATION is left out."))},
           {QStringLiteral("ARCHIVE DESTINATION"), QStringLiteral("The archive, and the folder to restore into."),
            Completion::File, false}},
          runUnzip};
}

const bool registered = registerCommand(unzipCommand);

}  // namespace
}  // namespace tessaly::cli
