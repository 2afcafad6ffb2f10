// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tessaly {

// "Internet Browser Cache Folders": the stored list of browser cache folders, and the clearing
// of the files in them that have not been used for a number of days. The list is stored
// whenever the window closes.
class TfrmCache final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCache(QWidget* parent = nullptr);

  void btAddClick();
  void btDelClick();
  void btInitClick();
  void btClearClick();

  // The listed folders, each path as the host names it.
  QStringList folders() const;

  void done(int result) override;

  QLabel* lblHeading;
  QListWidget* ListBox1;
  QPushButton* btAdd;
  QPushButton* btDel;
  QPushButton* btInit;
  QSpinBox* nDays;
  QPushButton* btClear;
  QPushButton* btClose;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void ReadInFromDisk();
  void WriteOutToDisk();
  void addFolder(const QString& folder);

  bool shownOnce_ = false;
};

}  // namespace tessaly
