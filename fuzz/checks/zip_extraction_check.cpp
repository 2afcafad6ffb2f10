// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <filesystem>

#include "core/archive/zip_reader.h"
#include "core/common/progress.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/scratch_file.h"
#include "platform/host_path.h"

namespace tessaly::fuzz {
namespace {

// Answers as a user would who types a password each time and never stops the extraction.
bool typePassword(QString* password) {
  *password = QStringLiteral("password");
  return true;
}

QStringList failedNames(const ExtractionSummary& summary) {
  QStringList names;
  for (const EntryFailure& failure : summary.failures) names.append(failure.entryName);
  return names;
}

bool isFolderEntry(const QString& name) { return name.endsWith(u'/'); }

qsizetype fileEntries(const QStringList& names) {
  return std::count_if(names.begin(), names.end(), [](const QString& name) { return !isFolderEntry(name); });
}

bool existsWithoutFollowing(const QString& path) {
  struct stat st;
  return ::lstat(platform::encodePath(path).constData(), &st) == 0;
}

// Where an entry would land if its name were joined to the destination as it stands, and
// where it names as an absolute path: the places an escape would write to.
QStringList escapeTargets(const QString& destination, const QStringList& entries) {
  QStringList targets;
  for (const QString& name : entries) {
    for (const QString& target : {QDir::cleanPath(destination + u'/' + name), QDir::cleanPath(name)}) {
      if (target.startsWith(u'/') && target != destination && !target.startsWith(destination + u'/'))
        targets.append(target);
    }
  }
  return targets;
}

std::filesystem::path hostPath(const QString& path) { return platform::encodePath(path).toStdString(); }

// The names in a folder, sorted. Names are the host's bytes (an entry's name need not be UTF-8).
QStringList namesIn(const QString& folder) {
  QStringList names;
  for (const auto& entry : std::filesystem::directory_iterator(hostPath(folder)))
    names.append(platform::decodePath(QByteArray::fromStdString(entry.path().filename().native())));
  names.sort();
  return names;
}

// Everything below the destination: folders and plain files only, no set-id bits. Returns
// the number of files.
qsizetype checkExtracted(const QString& destination, QStringList* problems) {
  qsizetype files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(hostPath(destination))) {
    const std::filesystem::file_status status = entry.symlink_status();
    const QString path = platform::decodePath(QByteArray::fromStdString(entry.path().native()));
    if (status.type() == std::filesystem::file_type::regular) {
      ++files;
    } else if (status.type() != std::filesystem::file_type::directory) {
      problems->append(QStringLiteral("made something that is not a file or a folder: ") + path);
    }
    using std::filesystem::perms;
    if ((status.permissions() & (perms::set_uid | perms::set_gid)) != perms::none)
      problems->append(QStringLiteral("made a set-id file: ") + path);
  }
  return files;
}

}  // namespace

QStringList zipExtractionProblems(QByteArrayView input) {
  QStringList problems;
  // base/work/dest: an escape by one or two levels shows in the listings of work and base.
  const QString base = scratchFolder() + QStringLiteral("/zip");
  const QString work = base + QStringLiteral("/work");
  const QString destination = work + QStringLiteral("/dest");
  std::filesystem::create_directories(hostPath(destination));
  const QString archive = work + QStringLiteral("/in.zip");
  writeFile(archive, input);

  // Removed by the host's bytes: QDir cannot remove names that are not UTF-8.
  const auto removeAll = qScopeGuard([&] { std::filesystem::remove_all(hostPath(base)); });

  ZipReader reader;
  if (!reader.open(archive, nullptr)) return problems;
  const QStringList& entries = reader.entries();
  const QStringList targets = escapeTargets(destination, entries);
  QSet<QString> existedBefore;
  for (const QString& target : targets) {
    if (existsWithoutFollowing(target)) existedBefore.insert(target);
  }

  Progress progress;
  const ExtractionSummary summary = reader.extractAll(destination, progress, typePassword);
  const QStringList failed = failedNames(summary);

  if (summary.entries != entries.size())
    problems.append(QStringLiteral("the summary counts %1 entries of %2").arg(summary.entries).arg(entries.size()));
  const int accounted = summary.extracted + summary.existing + summary.refused + summary.failed + summary.notReached;
  if (accounted != summary.entries)
    problems.append(QStringLiteral("the summary accounts for %1 entries of %2").arg(accounted).arg(summary.entries));
  if (summary.entries - summary.extracted != failed.size())
    problems.append(QStringLiteral("%1 entries were not extracted, %2 failures reported")
                        .arg(summary.entries - summary.extracted)
                        .arg(failed.size()));
  for (const QString& target : targets) {
    if (!existedBefore.contains(target) && existsWithoutFollowing(target))
      problems.append(QStringLiteral("wrote outside the destination: ") + target);
  }
  if (namesIn(base) != QStringList{QStringLiteral("work")})
    problems.append(QStringLiteral("wrote beside the scratch folder: ") + namesIn(base).join(u' '));
  if (namesIn(work) != QStringList{QStringLiteral("dest"), QStringLiteral("in.zip")})
    problems.append(QStringLiteral("wrote beside the destination: ") + namesIn(work).join(u' '));
  const qsizetype files = checkExtracted(destination, &problems);
  const qsizetype expectedFiles = fileEntries(entries) - fileEntries(failed);
  if (files != expectedFiles)
    problems.append(QStringLiteral("%1 files made for %2 extracted file entries").arg(files).arg(expectedFiles));
  return problems;
}

}  // namespace tessaly::fuzz
