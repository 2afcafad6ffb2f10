// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/folder_list_build.h"

#include <QCoreApplication>
#include <QDateTime>

#include "core/common/date_texts.h"
#include "core/common/settings_store.h"
#include "core/safeharbor/folder_entries.h"
#include "core/safeharbor/software_folders.h"

namespace tessaly {
namespace {

// The time of the last build is kept in the program settings under section "Folders", key "When";
// recordBuild writes it and lastBuildText reads it back.
const QString kFoldersSection = QStringLiteral("Folders");
const QString kWhenKey = QStringLiteral("When");
// QT_TRANSLATE_NOOP only marks the text for translation. Each use translates it under the same
// "TfrmNoDelete" context, so the stored text is in the language of the moment it was written.
const char* const kNotRecorded = QT_TRANSLATE_NOOP("TfrmNoDelete", "Not recorded");

}  // namespace

QStringList entriesKeptByBuild(const QStringList& entries) {
  QStringList kept;
  for (const QString& entry : entries) {
    // Any entry whose text contains "*.*", not only at its end, is kept. Plain folder entries are
    // dropped, so the scan's findings replace them.
    if (entry.contains(allFilesMark)) kept.append(entry);
  }
  return kept;
}

QStringList buildFolderList(const QStringList& entries, const platform::InstalledSoftwareSource& source,
                            const std::function<void(const QString& folder)>& added) {
  QStringList built = entriesKeptByBuild(entries);
  addInstalledSoftwareFolders(built, source, [&](const QString& folder) {
    // Wrapping the call lets a caller pass an empty function: added is called only when it is set.
    if (added) added(folder);
  });
  QStringList work;
  // work is scratch here: pruneCoveredFolders fills it with the "*.*" entries and it is then
  // discarded.
  pruneCoveredFolders(built, work);
  return built;
}

QString lastBuildText() {
  return programSettings().readString(kFoldersSection, kWhenKey,
                                      QCoreApplication::translate("TfrmNoDelete", kNotRecorded));
}

QString recordBuild(bool hasEntries) {
  const QDateTime now = QDateTime::currentDateTime();
  // An empty list records "Not recorded" instead of a time, so lastBuildText shows the same text
  // as for a build never made.
  const QString when = hasEntries ? longDateText(now.date()) + u' ' + longTimeText(now.time())
                                  : QCoreApplication::translate("TfrmNoDelete", kNotRecorded);
  programSettings().writeString(kFoldersSection, kWhenKey, when);
  return when;
}

}  // namespace tessaly
