// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPrinter>

#include "core/inspect/file_details.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tessaly {

// "File Details": everything the program knows about one file, the version information
// embedded in it, and the commands to open it, view it and print the details.
class TfrmDetails final : public QDialog {
  Q_OBJECT

 public:
  TfrmDetails(const QString& path, QWidget* owner);

  QPrinter& printer() { return printer_; }

  QLabel* imgIcon = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblType = nullptr;
  QLabel* lblSize = nullptr;
  QLabel* lblClusters = nullptr;
  QLabel* lblCreated = nullptr;
  QLabel* lblModified = nullptr;
  QLabel* lblAccessed = nullptr;
  QLabel* lblAttributes = nullptr;
  QPlainTextEdit* memVersion = nullptr;
  QPushButton* btLaunch = nullptr;
  QPushButton* btView = nullptr;
  QPushButton* btPrint = nullptr;
  QPushButton* btClose = nullptr;

 private:
  void FormShow();
  void btLaunchClick();
  void btViewClick();
  void btPrintClick();

  QString path_;
  DetailsTexts texts_;
  QStringList version_;
  QPrinter printer_;
};

}  // namespace tessaly
