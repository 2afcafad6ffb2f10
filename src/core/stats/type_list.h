// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace tessaly {

// One line of the type list: an upper-case extension with its dot (empty for files without
// one), its file count, byte total and the space its files take on the disk.
struct TypeLine {
  QString extension;
  qint64 count = 0;
  qint64 bytes = 0;
  qint64 diskBytes = 0;
};

// The type list of a statistics run, kept in ascending order of extensions compared without
// regard to case.
class TypeList {
 public:
  // Extensions longer than this, dot included, get no line.
  static constexpr int kLongestExtension = 5;

  // Adds a file of the extension; with addOnly the extension only gets its line (count 0).
  void insertType(const QString& extension, qint64 size, bool addOnly = false);
  // Adds a file with the space it takes on the disk.
  void countFile(QStringView extension, qint64 size, qint64 diskBytes);
  void clear() { lines_.clear(); }
  const std::vector<TypeLine>& lines() const { return lines_; }

 private:
  // The extension's line, made when it has none; nullptr for an extension too long to get one.
  TypeLine* lineOf(QStringView extension, bool* made);

  std::vector<TypeLine> lines_;
};

}  // namespace tessaly
