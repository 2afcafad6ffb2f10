// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tessaly::testkit {

ScriptedDialogs::ScriptedDialogs() {
  setDialogs(this);
  setPrintDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
  setDialogs(nullptr);
  setPrintDialogs(nullptr);
}

// The texts of file, folder, text, print and font dialogs are also here. The file, folder and text
// dialogs record only a caption, so their entries are empty strings.
QStringList ScriptedDialogs::texts() const {
  QStringList all;
  for (const Shown& s : shown_) all.append(s.text);
  return all;
}

QStringList ScriptedDialogs::texts(MessageStyle style) const {
  QStringList all;
  for (const Shown& s : shown_) {
    if (s.style == style) all.append(s.text);
  }
  return all;
}

// The text is copied before the move so the step lookup can still use it. The step runs after the
// box is recorded, so a step that reads shown() already sees this box.
void ScriptedDialogs::record(Shown shown) {
  const QString text = shown.text;
  shown_.append(std::move(shown));
  if (const auto step = steps_.constFind(text); step != steps_.cend()) (*step)();
}

void ScriptedDialogs::message(MessageStyle style, const QString& text) { record({style, QString(), text}); }
// The trailing true fills Shown::quiet; the default answer stays unset, since a message has no
// buttons to choose from.
void ScriptedDialogs::quietMessage(MessageStyle style, const QString& text) { record({style, QString(), text, true}); }

Answer ScriptedDialogs::ask(MessageStyle style, const QString& caption, const QString& text, AnswerSet answers,
                            Answer defaultAnswer) {
  shown_.append({style, caption, text, false, defaultAnswer});
  // The question is recorded before the script is consulted, so an unscripted one still appears in
  // shown(). It then gets No for a yes/no question and Cancel for any other set, so the code under
  // test takes its refusing path instead of waiting. A step for this text runs only when a
  // scripted answer was taken.
  if (answers_.empty()) {
    ADD_FAILURE() << "unscripted question: " << text.toStdString();
    return answers == AnswerSet::YesNo ? Answer::No : Answer::Cancel;
  }
  const Answer next = answers_.front();
  answers_.pop_front();
  if (const auto step = steps_.constFind(text); step != steps_.cend()) (*step)();
  return next;
}

// Shared by the folder, file and text dialogs. The caption is recorded as a Question with empty
// text. An empty queue fails the test and returns an empty string, which every caller reads as
// cancelled.
QString ScriptedDialogs::nextText(const QString& what) {
  shown_.append({MessageStyle::Question, what, QString()});
  if (texts_.empty()) {
    ADD_FAILURE() << "unscripted dialog: " << what.toStdString();
    return {};
  }
  const QString next = texts_.front();
  texts_.pop_front();
  return next;
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString&) { return nextText(caption); }
QString ScriptedDialogs::saveFileName(const FileDialogRequest& request) { return nextText(request.caption); }
QString ScriptedDialogs::openFileName(const FileDialogRequest& request) { return nextText(request.caption); }

bool ScriptedDialogs::askText(const QString& caption, const QString&, bool, QString* text) {
  *text = nextText(caption);
  // An empty result, whether scripted or from an empty queue, makes askText report cancelled.
  return !text->isEmpty();
}

// A refused entry gives nullopt, an accepted one its range. setUpPrinter and setUpPage only test
// has_value(), so the range scripted for them is never used.
std::optional<PrintRange> ScriptedDialogs::nextPrinterAnswer(const QString& caption, const QString& text) {
  shown_.append({MessageStyle::Question, caption, text});
  if (printerAnswers_.empty()) {
    ADD_FAILURE() << "unscripted print dialog";
    return std::nullopt;
  }
  const PrinterAnswer answer = printerAnswers_.front();
  printerAnswers_.pop_front();
  if (!answer.accepted) return std::nullopt;
  return answer.range;
}

bool ScriptedDialogs::setUpPrinter(QPrinter&) {
  return nextPrinterAnswer(QStringLiteral("Print"), QString()).has_value();
}

std::optional<PrintRange> ScriptedDialogs::setUpPrinterWithSelection(QPrinter&) {
  return nextPrinterAnswer(QStringLiteral("Print"), QStringLiteral("Selection offered"));
}

bool ScriptedDialogs::setUpPage(QPrinter&) {
  return nextPrinterAnswer(QStringLiteral("Page setup"), QString()).has_value();
}

bool ScriptedDialogs::nextFont(const QString& text, QFont& font) {
  shown_.append({MessageStyle::Question, QStringLiteral("Font"), text});
  // An empty font queue, unlike the other queues, does not fail the test: the dialog counts as
  // cancelled and font is left as it was.
  if (fonts_.empty()) return false;
  font = fonts_.front();
  fonts_.pop_front();
  return true;
}

bool ScriptedDialogs::chooseFont(QFont& font) { return nextFont(QString(), font); }

bool ScriptedDialogs::chooseFixedPitchFont(QFont& font) { return nextFont(QStringLiteral("Fixed pitch"), font); }

}  // namespace tessaly::testkit
