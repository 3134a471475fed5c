#pragma once
#include <QString>
#include <cstdint>

#include "platform/format/ConvertError.h"
#include "platform/messages/Messages.h"

// Number texts as the original installations wrote and read them: Brazilian
// regional settings fixed (decimal ",", thousands ".", currency "R$"), never
// the machine's locale.
namespace talvo::format {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Mask of up to three sections "positive;negative;zero": '0' digit always shown,
// '#' digit when significant, '.' decimal point, ',' thousands grouping,
// "E+"/"E-" scientific, '...' or "..." literal text, anything else (a '%'
// too) copied as it stands. The value is taken to 15 significant digits and
// rounded half away from zero at the mask's decimals.
QString FormatFloat(const QString &mask, double value);
// FormatFloat of the value held as a currency (four decimals, ties to even).
QString FormatCurr(const QString &mask, double value);
// General format with 15 significant digits: "1234,5", "0,1", "1E20", "-1,5E-7".
QString FloatToStr(double value);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString CurrToStr(double value);
QString IntToStr(std::int64_t value);

// Comma decimal, optional sign and exponent, blanks around; thousands points are refused.
double StrToFloat(const QString &text);
double StrToFloatDef(const QString &text, double fallback);
bool TryStrToFloat(const QString &text, double &value);
int StrToInt(const QString &text);
int StrToIntDef(const QString &text, int fallback);
bool TryStrToInt(const QString &text, int &value);
std::int64_t StrToInt64(const QString &text);

// The same for a text a clerk typed into a field: one that is no number is refused naming
// the field (its display label), in the language of the caller's library. The plain forms
// above keep the run-time's English text, which the readers of replies and files compare.
double StrToFloat(const QString &text, const QString &field, const messages::Voice &voice = messages::ownVoice());
int StrToInt(const QString &text, const QString &field, const messages::Voice &voice = messages::ownVoice());
std::int64_t StrToInt64(const QString &text, const QString &field,
                        const messages::Voice &voice = messages::ownVoice());
// The error of a typed text that is no number for the field, in the language given.
ConvertError fieldNumberError(const QString &text, const QString &field, bool integer, int language);

} // namespace talvo::format
