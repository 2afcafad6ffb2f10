// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dups/pair_checksums.h"

#include <QFile>

#include "core/dups/pair_texts.h"
#include "core/search/file_crc.h"
#include "platform/host_files.h"

namespace tessaly {
namespace {

// Each pass of the byte comparison reads this many bytes from each file.
constexpr qint64 kCompareBlockBytes = 64 * 1024;

struct SideChecksum {
  bool shown = false;
  std::optional<quint32> value;  // none: the file could not be read
};

SideChecksum checksumOf(const std::optional<QString>& path) {
  // With no path the side is not shown and its line stays empty. With a path the side is shown,
  // and its value is none when the file cannot be read.
  if (!path) return {};
  return {true, readFileCRC(*path)};
}

// A side that is shown but could not be read displays crcText(0).
QString valueText(const SideChecksum& side) { return side.shown ? crcText(side.value.value_or(0)) : QString(); }

}  // namespace

bool sameFileContents(const QString& left, const QString& right) {
  QFile a;
  QFile b;
  if (!platform::openForReading(left, &a, nullptr) || !platform::openForReading(right, &b, nullptr)) return false;
  // Files of different sizes differ, and neither is read.
  if (a.size() != b.size()) return false;
  while (true) {
    const QByteArray blockA = a.read(kCompareBlockBytes);
    const QByteArray blockB = b.read(kCompareBlockBytes);
    if (blockA != blockB) return false;
    // Both reads return empty together only at the end or on an error. The error and atEnd checks
    // make sure an empty block that came from a failed read does not count as a match.
    if (blockA.isEmpty()) return !a.error() && !b.error() && a.atEnd() && b.atEnd();
  }
}

ChecksumTexts computeCRCValues(const std::optional<QString>& left, const std::optional<QString>& right) {
  const SideChecksum leftSum = checksumOf(left);
  const SideChecksum rightSum = checksumOf(right);
  ChecksumTexts texts{valueText(leftSum), valueText(rightSum)};
  // There is no verdict unless both sides were read.
  if (!leftSum.value || !rightSum.value) return texts;
  // Equal checksums alone are not enough, so the bytes are compared as well. Different checksums
  // skip the byte comparison through short-circuiting.
  const bool identical = *leftSum.value == *rightSum.value && sameFileContents(*left, *right);
  const QString& verdict = identical ? contentsIdenticalText() : contentsDifferText();
  // Both sides get the same verdict appended.
  texts.left += verdict;
  texts.right += verdict;
  return texts;
}

}  // namespace tessaly
