// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/count_texts.h"

#include <QCoreApplication>
#include <limits>

#include "core/common/text_routines.h"

namespace tessaly {
namespace {

constexpr qint64 kLastDigits = 1'000'000;

}  // namespace

// Counts beyond int keep their last six digits, shifted by a million in the count's sign so the
// result keeps that sign and is never zero: 3,000,000,001 gives 1 + 1,000,000 = 1,000,001.
int pluralChooser(qint64 count) {
  if (count >= std::numeric_limits<int>::min() && count <= std::numeric_limits<int>::max()) return int(count);
  return int(count % kLastDigits + (count < 0 ? -kLastDigits : kLastDigits));
}

QString fileCountText(qint64 files) {
  // The plural form follows the chooser, while the number shown is the full count with thousands
  // separators.
  return QCoreApplication::translate("Counts", "%1 file(s)", nullptr, pluralChooser(files)).arg(formatThousands(files));
}

QString byteCountText(qint64 bytes) {
  return QCoreApplication::translate("Counts", "%1 byte(s)", nullptr, pluralChooser(bytes)).arg(formatThousands(bytes));
}

QString folderCountText(qint64 folders) {
  return QCoreApplication::translate("Counts", "%1 folder(s)", nullptr, pluralChooser(folders))
      .arg(formatThousands(folders));
}

}  // namespace tessaly
