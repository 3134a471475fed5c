#pragma once
// A raw walk's date column: the text the engine stores ("YYYY-MM-DD HH24:MI:SS") as a
// local date-time, built again only when the text changes, as anyone walking a result of
// repeated dates would.

#include <QDateTime>

#include <string>

namespace talvo::bench {

inline QDateTime dateOf(const char* s)
{
    const auto num = [s](int at, int len) {
        int v = 0;
        for (int k = at; k < at + len; ++k)
            v = v * 10 + (s[k] - '0');
        return v;
    };
    return QDateTime(QDate(num(0, 4), num(5, 2), num(8, 2)), QTime(num(11, 2), num(14, 2), num(17, 2)));
}

class DateColumn {
public:
    const QDateTime& read(const char* s)
    {
        if (last_ != s) {
            last_ = s;
            date_ = dateOf(s);
        }
        return date_;
    }

private:
    std::string last_;
    QDateTime date_;
};

} // namespace talvo::bench
