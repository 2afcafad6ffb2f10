// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <vector>

namespace tessaly {

// The long time texts of the locale of the moment (longTimeFormat, with the digits 0-9), for
// many times of day: a listing shows thousands of them. Where the format holds only hours,
// minutes, seconds, AM/PM and marks between them, each text is put together directly; any
// other format goes through the locale's own formatter.
class LongTimeTexts {
 public:
  LongTimeTexts();
  QString text(const QTime& time) const;
  // Whether the texts are put together here rather than by the locale.
  bool formsTextsItself() const { return !parts_.empty(); }

 private:
  enum class Field : quint8 {
    Mark,  // a character of the format as it stands
    Hour,
    HourPadded,
    Hour24,
    Hour24Padded,
    Minute,
    MinutePadded,
    Second,
    SecondPadded,
    AmPmUpper,
    AmPmLower,
  };
  struct Part {
    Field field;
    QChar mark;
  };
  bool parse();

  QLocale locale_;
  QString format_;
  std::vector<Part> parts_;  // empty: the locale forms the texts
  bool twelveHours_ = false;
  QString amUpper_, pmUpper_, amLower_, pmLower_;
};

}  // namespace tessaly
