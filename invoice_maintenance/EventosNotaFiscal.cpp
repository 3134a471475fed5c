/*
 * Turns event replies for an invoice into rows of NOTA_FISCAL_EVENTOS. The manager's text lines
 * are first split and read into EventoManager values, while the kit's events arrive already
 * structured. Both kinds then take the same path: a count looks for the event under the invoice,
 * and only a missing one is inserted. Reading touches no table, so a malformed manager reply fails
 * before anything is stored.
 */
#include "invoice_maintenance/EventosNotaFiscal.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"

#include <stdexcept>

namespace talvo::invoice_maintenance {

// With ";" as separator, a;"b;c";;d gives three parts: a, "b;c" and d. The quotes stay in the
// part, and a quote left open takes in the rest of the line.
QStringList ExtraiPartes(const QString& linha, QChar separador)
{
    QStringList partes;
    QString atual;
    // Null outside quotes; inside, it holds the character that opened them, so the other kind of
    // quote is plain text there.
    QChar aspas;
    auto fecha = [&] {
        if (!atual.isEmpty())
            partes << atual;
        atual.clear();
    };
    for (const QChar c : linha) {
        if (!aspas.isNull()) {
            atual += c;
            if (c == aspas)
                aspas = QChar();
        } else if (c == separador || c == u'\r' || c == u'\n') {
            fecha();
        } else {
            if (c == u'"' || c == u'\'')
                aspas = c;
            atual += c;
        }
    }
    // The last part has no separator after it and would be lost without this call.
    fecha();
    return partes;
}

std::vector<EventoManager> LerEventosManager(const QStringList& linhas, QChar separador)
{
    std::vector<EventoManager> eventos;
    for (int i = 0; i < linhas.size(); i += 2) {
        const QStringList p = ExtraiPartes(linhas[i], separador);
        // Empty parts are dropped by the split, so a line with a blank field also counts as short.
        // The message gives the first missing index: five parts report 5.
        if (p.size() < 7)
            throw std::runtime_error(
                QStringLiteral("List index out of bounds (%1)").arg(p.size()).toStdString());
        EventoManager e;
        bool ok = false;
        e.handle = p[0].trimmed().toDouble(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(p[0]).toStdString());
        const QString dh = p[1];
        // Year, month and day are cut by position, as in "2024-03-15 10:20". What stands between
        // them is not checked, and the time is ignored.
        e.data = QDate(dh.mid(0, 4).toInt(), dh.mid(5, 2).toInt(), dh.mid(8, 2).toInt());
        if (!e.data.isValid())
            throw std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(dh).toStdString());
        e.tipo = p[2];
        e.protocolo = p[3];
        e.situacao = p[4];
        e.motivo = p[5];
        e.xml = p[6];
        e.xml.remove(QStringLiteral("<![CDATA[")).remove(QStringLiteral("]]>"));
        eventos.push_back(std::move(e));
    }
    return eventos;
}

namespace {

// The column name goes into the statement text because a bind variable cannot stand for an
// identifier; callers pass fixed names. COUNT returns a row even when nothing matches, so no empty
// test is needed.
bool jaGravado(double idNotaFiscal, const char* coluna, const QVariant& valor)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT COUNT(1) QTDE FROM TALVO_NFE.NOTA_FISCAL_EVENTOS"),
        QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND %1 = :VALOR").arg(QLatin1String(coluna)),
    });
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
    // The handle arrives as a double and the protocol as text, and each is bound in its own type.
    if (valor.typeId() == QMetaType::Double)
        q.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(valor.toDouble());
    else
        q.ParamByName(QStringLiteral("VALOR"))->SetAsString(valor.toString());
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE"))->AsInteger() > 0;
}

void insere(double idNotaFiscal, const QVariant& handle, const QDateTime& dataHora, const QString& tipo,
            const QString& protocolo, const QString& situacao, const QString& motivo, const QString& xml)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("INSERT INTO TALVO_NFE.NOTA_FISCAL_EVENTOS"),
        QStringLiteral("  (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC, DATA_HORA, TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML)"),
        QStringLiteral("VALUES (:ID, :ID_NOTA_FISCAL, :HANDLE_EDOC, :DATA_HORA, :TIPO, :PROTOCOLO, :SITUACAO, :MOTIVO, :XML)"),
    });
    q.ParamByName(QStringLiteral("ID"))->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_NFE.SQ_NOTA_FISCAL_EVENTOS"))));
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
    // The type is declared first because the kit's events pass a null handle, which carries no
    // type of its own.
    q.ParamByName(QStringLiteral("HANDLE_EDOC"))->SetDataType(db::ftFloat);
    q.ParamByName(QStringLiteral("HANDLE_EDOC"))->SetValue(handle);
    q.ParamByName(QStringLiteral("DATA_HORA"))->SetAsDateTime(dataHora);
    q.ParamByName(QStringLiteral("TIPO"))->SetAsString(tipo);
    q.ParamByName(QStringLiteral("PROTOCOLO"))->SetAsString(protocolo);
    q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao);
    q.ParamByName(QStringLiteral("MOTIVO"))->SetAsString(motivo);
    q.ParamByName(QStringLiteral("XML"))->SetAsMemo(xml);
    q.ExecSQL();
}

} // namespace

int GravaEventosManager(double idNotaFiscal, const std::vector<EventoManager>& eventos)
{
    int n = 0;
    for (const EventoManager& e : eventos) {
        // The check runs after the previous insert on the same session, so an event repeated
        // within the list is also stored once.
        if (jaGravado(idNotaFiscal, "HANDLE_EDOC", e.handle))
            continue;
        insere(idNotaFiscal, e.handle, e.data.startOfDay(), e.tipo, e.protocolo, e.situacao, e.motivo, e.xml);
        ++n;
    }
    return n;
}

int GravaEventosKit(double idNotaFiscal, const edoc::TRetEventos& eventos)
{
    int n = 0;
    // The whole reply is stored with each of its events, not a fragment per event.
    const QString resposta = eventos.Xml.join(u'\n');
    for (const edoc::TRecEvento& e : eventos.Eventos) {
        if (jaGravado(idNotaFiscal, "PROTOCOLO", e.protocolo))
            continue;
        // Reached only for events not yet stored, so an unreadable date in a known event raises
        // nothing.
        const QDateTime dataHora = QDateTime::fromString(e.data, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!dataHora.isValid())
            throw std::runtime_error(QStringLiteral("'%1' is not a valid date and time").arg(e.data).toStdString());
        insere(idNotaFiscal, QVariant(), dataHora, e.evento, e.protocolo, e.situacao, e.retorno, resposta);
        ++n;
    }
    return n;
}

QString NomeArquivoSeguro(const QString& texto)
{
    QString nome;
    // Replaced one for one, so "São/Paulo:1" becomes "São_Paulo_1"; accented letters count as
    // letters. Different texts can end up with the same name.
    for (const QChar c : texto)
        nome += c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.' ? c : QChar(u'_');
    return nome;
}

} // namespace talvo::invoice_maintenance
