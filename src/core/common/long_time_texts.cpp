// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/long_time_texts.h"

#include "core/common/date_texts.h"
#include "core/common/text_routines.h"

namespace tessaly {
namespace {

// Writes times in the locale's long time format, which is parsed once into a list of parts. The
// constructor takes the format without its zone, parse turns it into fields and literal marks, and
// text writes the parts with Latin digits. When parse meets a pattern it does not handle, parts_
// is cleared and text hands the whole format to QLocale instead. An AM/PM field switches the hour
// fields to twelve-hour values and loads the locale's AM and PM texts.
constexpr int kNoonHour = 12;

void appendNumber(QString& text, int value, bool padded) {
  // Meant for values 0 to 99: 7 gives "07" when padded and "7" otherwise, and 23 gives "23" either
  // way.
  if (padded || value >= 10) text += QChar(u'0' + value / 10);
  text += QChar(u'0' + value % 10);
}

}  // namespace

LongTimeTexts::LongTimeTexts() : format_(longTimeFormat()) {
  // parse may have pushed parts before it fails, so the list is emptied to select the QLocale
  // fallback in text.
  if (!parse()) parts_.clear();
}

// The fields Qt's time formats name by one or two letters; a run of one letter longer than
// two, milliseconds, quoted text or AM/PM written in mixed case leave the format to the locale.
bool LongTimeTexts::parse() {
  // Walks the format by runs of one character: "hh:mm:ss" gives the runs hh, :, mm, :, ss.
  for (qsizetype i = 0; i < format_.size();) {
    const QChar c = format_[i];
    qsizetype run = 1;
    while (i + run < format_.size() && format_[i + run] == c) ++run;
    const bool two = run == 2;
    // A letter repeated three or more times, such as "HHH", ends the parse.
    if (run > 2 && c.isLetter()) return false;
    switch (c.unicode()) {
      case u'h': parts_.push_back({two ? Field::HourPadded : Field::Hour, {}}); break;
      case u'H': parts_.push_back({two ? Field::Hour24Padded : Field::Hour24, {}}); break;
      case u'm': parts_.push_back({two ? Field::MinutePadded : Field::Minute, {}}); break;
      case u's': parts_.push_back({two ? Field::SecondPadded : Field::Second, {}}); break;
      case u'A':
      case u'a': {
        // "AA" is rejected. "AP" and "ap" take the following letter into the run, but mixed "Ap"
        // or "aP" ends the parse.
        if (run > 1) return false;
        const QChar p = c == u'A' ? u'P' : u'p';
        if (i + 1 < format_.size() && format_[i + 1].toLower() == u'p') {
          if (format_[i + 1] != p) return false;
          run = 2;
        }
        parts_.push_back({c == u'A' ? Field::AmPmUpper : Field::AmPmLower, {}});
        // The AM and PM texts are loaded only at the first AM/PM field, even if the format has
        // two.
        if (!twelveHours_) {
          // Only a twelve-hour format needs the locale's AM and PM.
          amUpper_ = withLatinDigits(locale_.amText().toUpper());
          pmUpper_ = withLatinDigits(locale_.pmText().toUpper());
          amLower_ = withLatinDigits(locale_.amText().toLower());
          pmLower_ = withLatinDigits(locale_.pmText().toLower());
        }
        twelveHours_ = true;
        break;
      }
      default:
        // Unhandled letters, such as a zone letter left in the format, and quotes end the parse.
        // Any other character becomes one Mark per occurrence.
        if (c.isLetter() || c == u'\'') return false;
        for (qsizetype k = 0; k < run; ++k) parts_.push_back({Field::Mark, c});
    }
    i += run;
  }
  return true;
}

QString LongTimeTexts::text(const QTime& time) const {
  if (parts_.empty()) return withLatinDigits(locale_.toString(time, format_));
  QString text;
  text.reserve(format_.size() + 8);
  const int hour = time.hour();
  // Maps 0 and 12 to 12 and 13 to 1, for twelve-hour output.
  const int twelve = hour % kNoonHour == 0 ? kNoonHour : hour % kNoonHour;
  for (const Part& part : parts_) {
    switch (part.field) {
      case Field::Mark: text += part.mark; break;
      case Field::Hour: appendNumber(text, twelveHours_ ? twelve : hour, false); break;
      case Field::HourPadded: appendNumber(text, twelveHours_ ? twelve : hour, true); break;
      case Field::Hour24: appendNumber(text, hour, false); break;
      case Field::Hour24Padded: appendNumber(text, hour, true); break;
      case Field::Minute: appendNumber(text, time.minute(), false); break;
      case Field::MinutePadded: appendNumber(text, time.minute(), true); break;
      case Field::Second: appendNumber(text, time.second(), false); break;
      case Field::SecondPadded: appendNumber(text, time.second(), true); break;
      // Hours 0 to 11 take the AM text and 12 to 23 the PM text.
      case Field::AmPmUpper: text += hour < kNoonHour ? amUpper_ : pmUpper_; break;
      case Field::AmPmLower: text += hour < kNoonHour ? amLower_ : pmLower_; break;
    }
  }
  return text;
}

}  // namespace tessaly
