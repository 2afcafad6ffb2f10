// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <atomic>

namespace tessaly {

// How far a long piece of work has come. A count that is not known stays -1.
struct ProgressStatus {
  QString phase;         // "Comparing first blocks"; empty for work of one phase
  QString item;          // the folder or file being worked on
  qint64 itemsDone = 0;  // files or folders
  qint64 itemsTotal = -1;
  qint64 bytesDone = 0;
  qint64 bytesTotal = -1;
  int itemPercent = -1;  // how much of the current item is done (a file being compressed)
};

// The one progress-and-cancel type of every long run: the walk, the content search, the archive
// writer, removal and folder runs, extraction. Reports and failures come on the thread that runs
// the work; cancel() may come from any thread, and the work stops at its next test.
// The base class is the silent version: it shows nothing and is stopped only by cancel().
class Progress {
 public:
  virtual ~Progress() = default;

  // A new phase or item, or a count that moved on.
  virtual void report(const ProgressStatus& status) { Q_UNUSED(status) }
  // Between small steps: a window lets pending events run here, at most every few milliseconds.
  virtual void pump() {}
  // Something failed and the work goes on without it: a window shows a box, the command line
  // prints a line and ends with a failing exit code.
  virtual void failure(const QString& text) { Q_UNUSED(text) }

  void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
  // A new run with the same progress starts uncancelled.
  void resetCancel() { cancelled_.store(false, std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancelled_{false};
};

}  // namespace tessaly
