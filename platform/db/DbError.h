#pragma once
// The one exception type of the dataset layer. Errors of the server keep their
// "ORA-nnnnn: ..." text and number; errors of the layer itself (a missing field,
// a dataset in the wrong state) have code 0. `statement` is the SQL as the program
// wrote it (with its :name parameters), for the error window.

#include <QString>

#include <stdexcept>

namespace talvo::db {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, QString statement = {}, int code = 0);

    QString message() const { return QString::fromUtf8(what()); }
    const QString& statement() const { return statement_; }
    int code() const { return code_; } // 942 for ORA-00942; 0 for errors of the layer

private:
    QString statement_;
    int code_;
};

// Raises the layer's error; `component` names the dataset or database, as in
// "Q_Nota: Field 'X' not found".
[[noreturn]] void databaseError(const QString& message, const QString& component = {});

} // namespace talvo::db
