// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tessaly::testkit {

// Acts on the next modal window once it shows, from inside its own event loop, so a test can
// fill in and close a window that the code under test runs with exec(). Work before the window
// opens may pump events (a slow machine pumps more often), so it looks again until the window
// is there; a window that never comes fails the test.
inline void whenModalShows(const std::function<void(QWidget* modal)>& act,
                           QDeadlineTimer deadline = QDeadlineTimer(std::chrono::seconds(60))) {
  constexpr int kLookAgainMilliseconds = 10;
  QTimer::singleShot(0, [act, deadline] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else if (deadline.hasExpired()) {
      ADD_FAILURE() << "no modal window showed";
    } else {
      QTimer::singleShot(kLookAgainMilliseconds, [act, deadline] { whenModalShows(act, deadline); });
    }
  });
}

// A word of a printed PDF page, placed as pdftotext (poppler-utils) reads it.
struct PdfWord {
  QString text;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
};

inline QString pdftotext(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), arguments);
  if (!process.waitForFinished()) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QList<PdfWord> pdfWords(const QString& pdf) {
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
  QList<PdfWord> words;
  const QString page = pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  for (auto match = word.globalMatch(page); match.hasNext();) {
    const auto found = match.next();
    words.append(
        {found.captured(4), found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3).toDouble()});
  }
  return words;
}

// The printed text, its layout kept, one printed line a line.
inline QStringList pdfLines(const QString& pdf) {
  return pdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n');
}

}  // namespace tessaly::testkit
