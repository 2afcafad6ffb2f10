// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "core/common/known_file.h"
#include "core/common/progress.h"
#include "platform/directory_reader.h"
#include "platform/host_path.h"
#include "platform/listed_entry_acts.h"
#include "platform/trash.h"
#include "support/known_files.h"

namespace tessaly::testkit {

// A trash that takes a number of files (deleting them) and refuses every one after them.
class FillingTrash final : public platform::Trash {
 public:
  explicit FillingTrash(int room) : room_(room) {}
  platform::ActResult moveToTrash(const platform::OpenFolder& folder, const char* name,
                                  const platform::FileSnapshot& snapshot, QString* reason) override {
    if (room_-- <= 0) {
      *reason = QStringLiteral("full");
      return platform::ActResult::Failed;
    }
    taken.append(platform::decodePath(name, qstrlen(name)));
    return platform::removeListedEntry(folder, name, snapshot, reason);
  }
  QStringList taken;  // names

 private:
  int room_;
};

// Follows a run as a window does: the files it reports, the percentages of the file or save in
// hand, and the failures. Cancels as the given number of files has been reported (the run then
// stops before the next one), or (as a Cancel pressed during a long compression) once the
// percentage of one file reaches a value.
class ProgressRecorder final : public Progress {
 public:
  explicit ProgressRecorder(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}
  void cancelDuring(const QString& path, int percent) {
    cancelPath_ = path;
    cancelPercent_ = percent;
  }
  void report(const ProgressStatus& status) override {
    if (!status.item.isEmpty()) {
      items.append(status.item);
      counts.append(status.itemsDone);
      if (onItem) onItem(status.item);
    }
    if (status.itemPercent >= 0) {
      percents.append(status.itemPercent);
      if (!items.isEmpty() && items.last() == cancelPath_ && status.itemPercent >= cancelPercent_) cancel();
    }
    if (cancelAfter_ >= 0 && items.size() >= cancelAfter_) cancel();
  }
  void failure(const QString& text) override { failures.append(text); }

  QStringList items;
  QList<qint64> counts;
  QList<int> percents;
  QStringList failures;
  std::function<void(const QString& item)> onItem;

 private:
  int cancelAfter_;
  QString cancelPath_;
  int cancelPercent_ = 0;
};

// Runs the step once, at the first act of that kind on the named entry, between its check and
// the act; unset when it goes.
class OnceBeforeAct {
 public:
  OnceBeforeAct(platform::Act act, const QByteArray& name, std::function<void()> step) {
    platform::setBeforeActHook([=, done = false](platform::Act now, const char* entry) mutable {
      if (done || now != act || name != entry) return;
      done = true;
      step();
    });
  }
  ~OnceBeforeAct() { platform::setBeforeActHook({}); }
  OnceBeforeAct(const OnceBeforeAct&) = delete;
  OnceBeforeAct& operator=(const OnceBeforeAct&) = delete;
};

}  // namespace tessaly::testkit
