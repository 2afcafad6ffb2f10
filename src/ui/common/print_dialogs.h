// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

class QPrinter;
class QFont;

namespace tessaly {

// What the print dialog's range choice asked for.
enum class PrintRange { All, Selection, Pages };

// The print, printer setup and font dialogs of the windows, beside the dialogs() of the whole
// program. The program uses the Qt implementation; tests install a scripted one.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The print dialog for this printer; false when cancelled.
  virtual bool setUpPrinter(QPrinter& printer) = 0;
  virtual bool chooseFont(QFont& font) = 0;
  // The print dialog with its "Selection" choice offered as well: nothing when cancelled,
  // otherwise the range the user chose.
  virtual std::optional<PrintRange> setUpPrinterWithSelection(QPrinter& printer) {
    if (!setUpPrinter(printer)) return std::nullopt;
    return PrintRange::All;
  }
  // The printer setup dialog (paper and orientation); false when cancelled.
  virtual bool setUpPage(QPrinter& printer) { return setUpPrinter(printer); }
  // A font dialog that lists fixed-pitch fonts only.
  virtual bool chooseFixedPitchFont(QFont& font) { return chooseFont(font); }
};

// Cancels every dialog: what a run without an installed implementation gets.
class RefusingPrintDialogs final : public PrintDialogs {
 public:
  bool setUpPrinter(QPrinter&) override { return false; }
  bool chooseFont(QFont&) override { return false; }
};

// Header-only, so that the tests' support installs its scripted dialogs without linking a window.
inline PrintDialogs*& installedPrintDialogs() {
  static PrintDialogs* installed = nullptr;
  return installed;
}

// The print dialogs in use; without an installed one, every dialog is cancelled.
inline PrintDialogs& printDialogs() {
  static RefusingPrintDialogs refusing;
  PrintDialogs* installed = installedPrintDialogs();
  return installed ? *installed : refusing;
}

// The caller keeps ownership; nullptr uninstalls.
inline void setPrintDialogs(PrintDialogs* implementation) { installedPrintDialogs() = implementation; }

}  // namespace tessaly
