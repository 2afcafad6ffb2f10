// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>

#include "app/cli/cli_command.h"
#include "core/inspect/file_details.h"
#include "core/inspect/version_lines.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

int runDetails(const Arguments& parser) {
  const QStringList files = parser.operands();
  if (files.isEmpty()) return failUsage(QStringLiteral("No file given."));
  // Every file is looked at before any line is written, so a failed run prints nothing.
  QList<FileDetails> described;
  for (const QString& file : files) {
    const std::optional<FileDetails> details = readFileDetails(platform::absolutePath(file));
    if (!details) return fail(QStringLiteral("Cannot find the file ") + file);
    described.append(*details);
  }
  const QDateTime now = QDateTime::currentDateTime();
  QStringList blocks;
  for (const FileDetails& details : described) {
    QString block;
    for (const auto& [label, value] : detailsFields(detailsTexts(details, now), versionItems(details.path)))
      block += label + u'\t' + value + u'\n';
    blocks.append(block);
  }
  printOut(blocks.join(u'\n'));
  return 0;
}

CliCommand detailsCommand() {
  return {
      {QStringLiteral("details"),
       {},
       QStringLiteral("What the details window shows of each file."),
       QStringLiteral("Lines of a label, a tab and a value: name, type, size, clusters, the three dates, attributes "
                      "and the version items of a Windows program; an empty line between files."),
       {},
       {QStringLiteral("FILE..."), QStringLiteral("The files to describe."), Completion::File, true}},
      runDetails};
}

const bool registered = registerCommand(detailsCommand);

}  // namespace
}  // namespace tessaly::cli
