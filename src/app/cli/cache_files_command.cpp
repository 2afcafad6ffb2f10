// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDate>

#include "app/cli/cli_command.h"
#include "app/cli/listing_output.h"
#include "core/clean/cache_files.h"
#include "platform/host_files.h"
#include "platform/path_names.h"

namespace tessaly::cli {
namespace {

const QString kDaysOption = QStringLiteral("days");

// The days option comes first, and the shared output options follow it.
std::vector<Option> optionTable() {
  std::vector<Option> table{valueOption(kDaysOption, QStringLiteral("N"),
                                        QStringLiteral("Only files not accessed for N days or more (0 to 100; 0, "
                                                       "every file, by default)."))};
  for (Option& option : outputOptions(true)) table.push_back(std::move(option));
  return table;
}

// The collection as a file grid: size, last access date and path.
FileTable cacheFileTable(const CacheCollection& collection) {
  // Each row's index is read before add, so it points to the file about to be added. For example,
  // the first file gets row 0 because the list is empty at that point.
  auto files = std::make_shared<FoundFiles>();
  std::vector<ResultEntry> rows;
  for (const CacheFile& file : collection.files) {
    rows.push_back({quint32(files->files().size()), false});
    files->add(platform::parentFolder(file.path), platform::fileNameOf(file.path),
               {file.writeStamp, file.accessStamp, file.creationStamp}, file.snapshot, file.allocatedBytes);
  }
  // The columns are size, last access and full path, in the order described in the help text.
  return FileTable(files,
                   {{QStringLiteral("Size"), FileValue::Size},
                    {QStringLiteral("Access"), FileValue::Accessed},
                    {QStringLiteral("FileName"), FileValue::Path}},
                   std::move(rows));
}

int runCacheFiles(const Arguments& parser) {
  const std::optional<OutputKind> output = outputKind(parser, true);
  // A missing output kind ends the run as refused, and no other option is checked.
  if (!output) return kExitRefused;
  int days = 0;
  // With --days unset, days stays 0. Text that is not a number, such as "abc", or a value outside
  // 0 to kMostCacheAgeDays is a usage error.
  if (parser.isSet(kDaysOption)) {
    bool number = false;
    days = parser.value(kDaysOption).toInt(&number);
    if (!number || days < 0 || days > kMostCacheAgeDays)
      return failUsage(QStringLiteral("The days must be a whole number from 0 to %1.").arg(kMostCacheAgeDays));
  }
  QStringList folders;
  // Each operand is made absolute. Checking for an empty list comes after the loop.
  for (const QString& argument : parser.operands()) folders.append(platform::absolutePath(argument));
  if (folders.isEmpty()) return failUsage(QStringLiteral("No folder given."));

  // Today's date is the reference that the files' ages are measured from.
  const CacheCollection collection = collectCacheFolders(folders, days, QDate::currentDate());
  // The listing is printed even when it is empty. An empty collection then adds the message on
  // standard error and exit status 1.
  printFileListing(QStringLiteral("cache-files"), cacheFileTable(collection), *output);
  if (!collection.files.empty()) return kExitDone;
  printError(QStringLiteral("No files found to clear"));
  return kExitIncomplete;
}

CliCommand cacheFilesCommand() {
  return {
      {QStringLiteral("cache-files"),
       {},
       QStringLiteral("The files \"Clear internet cache\" would collect from the cache folders."),
       QStringLiteral("Each FOLDER's own files, hidden ones too, not those of its sub-folders, as tab-separated lines "
                      "of size in bytes, last access date and path, after a heading line. Nothing to collect is "
                      "\"No files found to clear\" on standard error and exit status 1."),
       optionTable(),
       {QStringLiteral("FOLDER..."), QStringLiteral("The cache folders."), Completion::Folder, true}},
      runCacheFiles};
}

const bool registered = registerCommand(cacheFilesCommand);

}  // namespace
}  // namespace tessaly::cli
