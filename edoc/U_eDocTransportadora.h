#pragma once
// The carriers' notice of a sent load list: for every load list holding an authorised note
// of the selection, the notes of the whole list, ten to an e-mail, queued to each address
// of a carrier that asked for them. No widget; the window hands its log in.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

// `selecao` holds SITUACAO, ID_NOTA_FISCAL and CODIGO_EMPRESA of the chosen notes. Each
// load list's e-mails name the first authorised chosen note of that list and its company.
// Runs on the shared session; a failing insert is logged and the next address follows.
// `anexos`, when given, attaches files to each notification inserted: its id and the access
// keys of the notes its list names; a throw counts as that address's failure.
using AnexosTransportadora = std::function<void(qint64 idNotificacao, const QStringList& chaves)>;
void EnviarEmailTransportadora(db::Query& selecao, const std::function<void(const QString&, const QColor&)>& log,
                               const AnexosTransportadora& anexos = {});

} // namespace talvo::edoc
