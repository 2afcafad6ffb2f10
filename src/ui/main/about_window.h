// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;

namespace tessaly {

// "How to contact us": the product, its version and the maker's address.
class TfrmAbout final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner);

  // The "Quornel Web Page" button and a click on the web address.
  void openWebPage();

 private:
  QPushButton* btOK;
  QPushButton* btWebPage;
};

}  // namespace tessaly
