// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tessaly {

enum class MessageStyle { Error, Warning, Information, Question };

enum class Answer { Ok, Cancel, Yes, No };

enum class AnswerSet { OkCancel, YesNo, YesNoCancel };

struct FileDialogRequest {
  QString caption;
  QString defaultName;       // "save.htm"
  QString defaultExtension;  // ".htm"
  QStringList filters;       // "HTM files (*.htm)", ...
  QString startFolder;
};

// Every message box and every file, folder or text dialog of the program (the windows' print
// and font dialogs are ui/common/print_dialogs.h). The program uses the Qt implementation;
// tests install a scripted one.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal box with one OK button. Error and warning boxes beep first.
  virtual void message(MessageStyle style, const QString& text) = 0;
  // The same box without the beep.
  virtual void quietMessage(MessageStyle style, const QString& text) { message(style, text); }
  // A modal question; the caption is the window's own. defaultAnswer is the button that Return
  // presses: a question whose Yes destroys data defaults to No.
  virtual Answer ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
                     Answer defaultAnswer) = 0;
  // Empty when cancelled.
  virtual QString chooseFolder(const QString& caption, const QString& startFolder) = 0;
  virtual QString saveFileName(const FileDialogRequest& request) = 0;
  virtual QString openFileName(const FileDialogRequest& request) = 0;
  // A line of text (a password when hidden is set); false when cancelled.
  virtual bool askText(const QString& caption, const QString& label, bool hidden, QString* text) = 0;
};

// Shows nothing and refuses every question (Cancel or No, empty texts): the dialogs of a run
// without a user, such as the command line.
class RefusingDialogs : public Dialogs {
 public:
  void message(MessageStyle, const QString&) override {}
  Answer ask(MessageStyle, const QString&, const QString&, AnswerSet answers, Answer) override {
    return answers == AnswerSet::YesNo ? Answer::No : Answer::Cancel;
  }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QString saveFileName(const FileDialogRequest&) override { return {}; }
  QString openFileName(const FileDialogRequest&) override { return {}; }
  bool askText(const QString&, const QString&, bool, QString*) override { return false; }
};

// The dialogs in use. Without an installed one, every box is refused (Cancel, empty text)
// so that code run without a user never blocks.
Dialogs& dialogs();
// The caller keeps ownership; nullptr uninstalls.
void setDialogs(Dialogs* implementation);

void showError(const QString& text);
void showWarning(const QString& text);
void showInfo(const QString& text);

}  // namespace tessaly
