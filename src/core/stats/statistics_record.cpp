// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/stats/statistics_record.h"

#include "core/common/dos_time.h"

namespace tessaly {

// The bound doubles from 16,384 bytes: class 1 goes up to 16 KB, and class 11 up to 16,777,216
// bytes. For example, 20,000 bytes fails 16,384, passes 32,768 and is class 2. Zero and negative
// sizes land in class 1.
int sizeClass(qint64 size) {
  qint64 bound = 16384;
  for (int sizeClass = 1; sizeClass < kSizeClassCount; ++sizeClass, bound *= 2) {
    if (size <= bound) return sizeClass;
  }
  return kSizeClassCount;
}

// A negative count goes to class 0 and 0 to 7 days to class 1. For example, 45 days passes 60 and
// is class 3, and more than 1,460 days is class 9.
int ageToIndex(int days) {
  static constexpr int kUpperBounds[] = {7, 30, 60, 120, 365, 730, 1095, 1460};
  if (days < 0) return 0;
  for (int i = 0; i < 8; ++i) {
    if (days <= kUpperBounds[i]) return i + 1;
  }
  return 9;
}

int halfHourSlot(DosStamp stamp) {
  if (stamp == 0) return -1;
  if (!stampUnpacks(stamp)) return 0;
  const QTime time = stampTime(stamp);
  // For example, 13:45 gives 2 × 13 + 1 = 27.
  return 2 * time.hour() + (time.minute() >= 30 ? 1 : 0);
}

// Each attribute bit is tested on its own, so a hidden read-only file adds its count and size to
// both totals.
void collectFileAttr(StatisticsRecord& record, quint8 attributes, qint64 size) {
  const auto count = [&](quint8 bit, qint64& files, qint64& bytes) {
    if (attributes & bit) {
      ++files;
      bytes += size;
    }
  };
  count(ReadOnlyAttribute, record.readOnlyCount, record.readOnlyBytes);
  count(HiddenAttribute, record.hiddenCount, record.hiddenBytes);
  count(SystemAttribute, record.systemCount, record.systemBytes);
  count(ArchiveAttribute, record.archiveCount, record.archiveBytes);
}

void dropIntoHourSlot(StatisticsRecord& record, const WalkEntry& entry) {
  // Slot 0 (00:00 to 00:29) is never counted: it is where invalid times land too.
  const auto drop = [](std::array<qint64, kHalfHourSlots>& slots, DosStamp stamp) {
    const int slot = halfHourSlot(stamp);
    if (slot >= 1) ++slots[size_t(slot)];
  };
  drop(record.hourCreated, entry.creationStamp);
  drop(record.hourModified, entry.writeStamp);
  drop(record.hourAccessed, entry.accessStamp);
}

// The stamp's age picks one class, whose count grows by one and whose bytes grow by the size. Ages
// below 0 go to class 0.
void addAge(std::array<qint64, kAgeClassCount>& count, std::array<qint64, kAgeClassCount>& bytes, DosStamp stamp,
            qint64 size, const QDate& today) {
  const size_t ageClass = size_t(ageToIndex(ageInDaysOn(stamp, today)));
  ++count[ageClass];
  bytes[ageClass] += size;
}

}  // namespace tessaly
