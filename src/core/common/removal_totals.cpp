// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/removal_totals.h"

#include "core/common/date_texts.h"
#include "core/common/settings_store.h"

namespace tessaly {
namespace {

const QString kSection = QStringLiteral("Tessaly");
const QString kFreedKey = QStringLiteral("SizeFreed");

// Reads the stored total with -1 as the default for an absent or unreadable value. Only a positive
// total is added to, so -1 (never recorded, or reset) and 0 both give way to the amount: stored -1
// with amount 5 writes 5, and stored 3 with amount 5 writes 8.
void addToTotal(const IniView& store, const QString& key, qint64 amount) {
  const qint64 stored = store.readInteger(kSection, key, -1);
  store.writeInteger(kSection, key, stored > 0 ? stored + amount : amount);
}

// Writes today's day number only while the key reads -1, so the first run's day stays until
// resetRemovalTotals sets it back to -1.
void stampStartDay(const IniView& store, const QString& key, const QDate& today) {
  if (store.readInteger(kSection, key, -1) == -1) store.writeInteger(kSection, key, dayNumber(today));
}

}  // namespace

// Each value is read on its own with -1 as the default, so an absent or unreadable key leaves only
// its own field at -1.
RemovalTotals readRemovalTotals() {
  const IniView store = programSettings();
  RemovalTotals t;
  t.deletedFiles = store.readInteger(kSection, QStringLiteral("Ndelete"), -1);
  t.deletedBytes = store.readInteger(kSection, QStringLiteral("SizeDelete"), -1);
  t.trashedFiles = store.readInteger(kSection, QStringLiteral("NWaste"), -1);
  t.trashedBytes = store.readInteger(kSection, QStringLiteral("SizeWaste"), -1);
  t.deletionStartDay = store.readInteger(kSection, QStringLiteral("DelDate"), -1);
  t.archivedFiles = store.readInteger(kSection, QStringLiteral("NZip"), -1);
  t.archivedBytes = store.readInteger(kSection, QStringLiteral("SizeZip"), -1);
  t.archiveStartDay = store.readInteger(kSection, QStringLiteral("ZipDate"), -1);
  t.linkedFiles = store.readInteger(kSection, QStringLiteral("NLink"), -1);
  t.linkedBytes = store.readInteger(kSection, QStringLiteral("SizeLink"), -1);
  t.freedBytes = store.readInteger(kSection, kFreedKey, -1);
  return t;
}

// Deletions and trashings share one start day, stamped by whichever kind is recorded first.
void recordDeletions(RemovalKind kind, qint64 files, qint64 bytes, const QDate& today) {
  const IniView store = programSettings();
  const bool trashed = kind == RemovalKind::Trashed;
  // All four counters are written, the other kind's with nothing added: an absent one becomes 0.
  addToTotal(store, QStringLiteral("Ndelete"), trashed ? 0 : files);
  addToTotal(store, QStringLiteral("SizeDelete"), trashed ? 0 : bytes);
  addToTotal(store, QStringLiteral("NWaste"), trashed ? files : 0);
  addToTotal(store, QStringLiteral("SizeWaste"), trashed ? bytes : 0);
  stampStartDay(store, QStringLiteral("DelDate"), today);
}

void recordArchived(qint64 files, qint64 bytes, const QDate& today) {
  const IniView store = programSettings();
  addToTotal(store, QStringLiteral("NZip"), files);
  addToTotal(store, QStringLiteral("SizeZip"), bytes);
  stampStartDay(store, QStringLiteral("ZipDate"), today);
}

// Linked copies keep no start day.
void recordLinked(qint64 files, qint64 bytes) {
  const IniView store = programSettings();
  addToTotal(store, QStringLiteral("NLink"), files);
  addToTotal(store, QStringLiteral("SizeLink"), bytes);
}

// An archive larger than what its run freed frees nothing; the total never goes below 0.
void recordFreed(qint64 bytes) { addToTotal(programSettings(), kFreedKey, qMax<qint64>(bytes, 0)); }

// Every value is written as -1 rather than removed, and readRemovalTotals and addToTotal read -1
// as not recorded. This list must name the same keys as the functions above, including the text of
// kFreedKey.
void resetRemovalTotals() {
  const IniView store = programSettings();
  for (const char* key : {"Ndelete", "SizeDelete", "NWaste", "SizeWaste", "DelDate", "NZip", "SizeZip", "ZipDate",
                          "NLink", "SizeLink", "SizeFreed"})
    store.writeInteger(kSection, QString::fromLatin1(key), -1);
}

}  // namespace tessaly
