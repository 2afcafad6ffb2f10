// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/qt_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tessaly {
namespace {

// Every dialog is parented to whichever window is active at the moment of the call; with no active
// window the dialog opens without an owner.
QWidget* owner() { return QApplication::activeWindow(); }

// Maps each message style to its box icon; a value outside the four styles gets no icon.
QMessageBox::Icon iconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Error: return QMessageBox::Critical;
    case MessageStyle::Warning: return QMessageBox::Warning;
    case MessageStyle::Information: return QMessageBox::Information;
    case MessageStyle::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Captions are translated in the "QtDialogs" context, and a Question box is captioned "Confirm"
// rather than "Question"; ask() uses this only when its caller passes an empty caption.
QString captionOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Error: return QCoreApplication::translate("QtDialogs", "Error");
    case MessageStyle::Warning: return QCoreApplication::translate("QtDialogs", "Warning");
    case MessageStyle::Information: return QCoreApplication::translate("QtDialogs", "Information");
    case MessageStyle::Question: return QCoreApplication::translate("QtDialogs", "Confirm");
  }
  return {};
}

// Turns the caller's default answer into the button that Enter presses.
QMessageBox::StandardButton buttonOf(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

}  // namespace

// Only errors and warnings beep; information and questions show the same box silently.
void QtDialogs::message(MessageStyle style, const QString& text) {
  if (style == MessageStyle::Error || style == MessageStyle::Warning) QApplication::beep();
  quietMessage(style, text);
}

// Blocks until the user closes the box, and the result of exec is not used.
void QtDialogs::quietMessage(MessageStyle style, const QString& text) {
  QMessageBox box(iconOf(style), captionOf(style), text, QMessageBox::Ok, owner());
  box.exec();
}

Answer QtDialogs::ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
                      Answer defaultAnswer) {
  QMessageBox::StandardButtons buttons;
  switch (answers) {
    case AnswerSet::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case AnswerSet::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case AnswerSet::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
  }
  // An empty caption falls back to the style's own caption, for example "Warning" for
  // MessageStyle::Warning.
  QMessageBox box(iconOf(style), caption.isEmpty() ? captionOf(style) : caption, text, buttons, owner());
  box.setDefaultButton(buttonOf(defaultAnswer));
  // Any result other than Ok, Yes or No comes back as Cancel, even for the YesNo set, which shows
  // no Cancel button.
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

QString QtDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
  // Returns an empty string when the user cancels.
  return QFileDialog::getExistingDirectory(owner(), caption, startFolder);
}

QString QtDialogs::saveFileName(const FileDialogRequest& request) {
  QFileDialog dialog(owner(), request.caption, request.startFolder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(request.filters);
  // The extension is accepted with or without its dot: ".csv" and "csv" both give the suffix
  // "csv".
  dialog.setDefaultSuffix(request.defaultExtension.startsWith(u'.') ? request.defaultExtension.mid(1)
                                                                    : request.defaultExtension);
  dialog.selectFile(request.defaultName);
  // The first chosen file, or an empty string when cancelled or when nothing was selected.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtDialogs::openFileName(const FileDialogRequest& request) {
  // The filter list is joined with ";;", the separator Qt expects when all filters come as one
  // string.
  return QFileDialog::getOpenFileName(owner(), request.caption, request.startFolder,
                                      request.filters.join(QStringLiteral(";;")));
}

bool QtDialogs::askText(const QString& caption, const QString& label, bool hidden, QString* text) {
  bool ok = false;
  // On entry text holds the starting value; it is overwritten only when the user confirms, so text
  // must not be null. Hidden input is echoed as a password.
  const QString value =
      QInputDialog::getText(owner(), caption, label, hidden ? QLineEdit::Password : QLineEdit::Normal, *text, &ok);
  if (ok) *text = value;
  return ok;
}

bool QtDialogs::setUpPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, owner());
  return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::chooseFont(QFont& font) {
  bool ok = false;
  // The current font is the starting choice and is replaced only when the user confirms.
  const QFont chosen = QFontDialog::getFont(&ok, font, owner());
  if (ok) font = chosen;
  return ok;
}

std::optional<PrintRange> QtDialogs::setUpPrinterWithSelection(QPrinter& printer) {
  QPrintDialog dialog(&printer, owner());
  // Offers the Selection range, which the plain setUpPrinter dialog leaves out.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The range is read back from the printer the dialog wrote to; every range other than Selection
  // and All, such as a page range, is reported as Pages.
  switch (printer.printRange()) {
    case QPrinter::Selection: return PrintRange::Selection;
    case QPrinter::AllPages: return PrintRange::All;
    default: return PrintRange::Pages;
  }
}

bool QtDialogs::setUpPage(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, owner());
  return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::chooseFixedPitchFont(QFont& font) {
  bool ok = false;
  // Same as chooseFont, with the list limited to monospaced fonts.
  const QFont chosen = QFontDialog::getFont(&ok, font, owner(), QString(), QFontDialog::MonospacedFonts);
  if (ok) font = chosen;
  return ok;
}

}  // namespace tessaly
