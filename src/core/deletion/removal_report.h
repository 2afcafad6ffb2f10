// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaly {

// A file a run left in place because the host refused, and the host's words.
struct FailedFile {
  QString path;
  QString reason;
};

// What one removal run did with the files it was given. Only what was really removed (or, in
// a zip run, stored in a saved and checked archive) is counted; every other file stayed.
struct RemovalReport {
  qint64 removedFiles = 0;
  qint64 removedBytes = 0;
  // The space the run gave back to the disk: the blocks of the files whose last name went, less
  // what the archive grew by. A move to the trash frees nothing until the trash is emptied.
  qint64 freedBytes = 0;
  QStringList keptBySafeHarbor;  // protected: never handed to the run
  QStringList changed;           // changed or gone since it was listed
  QStringList noMatchingCopy;    // no copy of its group that stays holds its bytes any more
  QList<FailedFile> failed;      // the host refused
  bool stopped = false;          // cancelled, or the trash refused: the rest was not reached

  // Files handed to the run that are still in place.
  qint64 leftInPlace() const { return changed.size() + noMatchingCopy.size() + failed.size(); }
};

// The closing report's lines about what stayed, every file that changed named; empty when
// nothing stayed.
QString leftInPlaceText(const RemovalReport& report);

}  // namespace tessaly
