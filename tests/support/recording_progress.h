// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "core/common/progress.h"

namespace tessaly::testkit {

// Records what a run reports and which failures it meets, and lets a test act from inside the
// run: at a report (the walk's folders, a search's phases) or at a pump (after an entry).
class RecordingProgress final : public Progress {
 public:
  void report(const ProgressStatus& status) override {
    reports.append(status);
    if (onReport) onReport(status);
  }
  void pump() override {
    ++pumps;
    if (onPump) onPump();
  }
  void failure(const QString& text) override { failures.append(text); }

  // The items of the reports, in order: for a walk, each folder it enters or comes back to.
  QStringList items() const {
    QStringList texts;
    for (const ProgressStatus& status : reports) texts.append(status.item);
    return texts;
  }

  std::function<void(const ProgressStatus&)> onReport;
  std::function<void()> onPump;
  QList<ProgressStatus> reports;
  QStringList failures;
  int pumps = 0;
};

}  // namespace tessaly::testkit
