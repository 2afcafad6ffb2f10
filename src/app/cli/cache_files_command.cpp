// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDate>

#include "app/cli/cli_command.h"
#include "core/clean/cache_files.h"
#include "platform/host_files.h"

namespace tessaly::cli {
namespace {

const QString kDaysOption = QStringLiteral("days");

int runCacheFiles(const Arguments& parser) {
  int days = 0;
  if (parser.isSet(kDaysOption)) {
    bool number = false;
    days = parser.value(kDaysOption).toInt(&number);
    if (!number || days < 0 || days > kMostCacheAgeDays)
      return failUsage(QStringLiteral("The days must be a whole number from 0 to %1.").arg(kMostCacheAgeDays));
  }
  QStringList folders;
  for (const QString& argument : parser.operands()) folders.append(platform::absolutePath(argument));
  if (folders.isEmpty()) return failUsage(QStringLiteral("No folder given."));

  MessagesToStderr messages;
  const CacheCollection collection = collectCacheFolders(folders, days, QDate::currentDate());
  if (collection.files.empty()) {
    showError(QStringLiteral("No files found to clear"));
    return 1;
  }
  QString lines = QStringLiteral("Size\tAccess\tFileName\n");
  for (const CacheFile& file : collection.files)
    lines += QString::number(file.size) + u'\t' + stampDateText(file.accessStamp) + u'\t' + file.path + u'\n';
  printOut(lines);
  return 0;
}

CliCommand cacheFilesCommand() {
  return {
      {QStringLiteral("cache-files"),
       {},
       QStringLiteral("The files \"Clear internet cache\" would collect from the cache folders."),
       QStringLiteral("Each FOLDER's own files, hidden ones too, not those of its sub-folders, as tab-separated lines "
                      "of size in bytes, last access date and path, after a heading line. Nothing to collect is "
                      "\"No files found to clear\" on standard error."),
       {valueOption(kDaysOption, QStringLiteral("N"),
                    QStringLiteral("Only files not accessed for N days or more (0 to 100; 0, every file, by "
                                   "default)."))},
       {QStringLiteral("FOLDER..."), QStringLiteral("The cache folders."), Completion::Folder, true}},
      runCacheFiles};
}

const bool registered = registerCommand(cacheFilesCommand);

}  // namespace
}  // namespace tessaly::cli
