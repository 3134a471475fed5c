/*
 * Holds the steps around an electronic correction letter that need no window: cleaning the text,
 * building the request bodies, splitting the delimited replies and recording the letter. A reply
 * should go through validaException before validaRetorno, since the latter does not look for an
 * exception text and would split it like ordinary fields. ProximoEventoCCe supplies the sequence
 * number, and RegistraCCe stores the letter once its protocol is known.
 */
#include "invoice_maintenance/correction_letter/RegrasCartaCorrecao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace talvo::invoice_maintenance {

// Keeps letters, digits, spaces and the listed signs, and drops the rest, such as tabs and
// apostrophes. Accented letters count as letters and stay; only the cedilla is replaced. A
// carriage return becomes two spaces and the line feed after it vanishes, so "a\r\nb" turns into
// "a", two spaces, "b".
QString removeCaracteresEnter(const QString& texto)
{
    static const QString sinais = QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`");
    QString entrada = texto;
    entrada.replace(u'ç', u'c').replace(u'Ç', u'C');
    QString saida;
    for (const QChar c : entrada) {
        if (c.isLetterOrNumber() || c == u' ' || sinais.contains(c))
            saida += c;
        else if (c == u'\r')
            saida += QStringLiteral("  ");
    }
    return saida;
}

namespace {

// Removes the text up to and including the next delimiter.
void removeCampo(QString& texto, const QString& d)
{
    // When the delimiter is missing the text becomes empty, so reading past the last field yields
    // empty strings and not the last field again. An empty delimiter is treated as missing,
    // because indexOf would report it at position 0 and nothing would ever be consumed.
    const int p = d.isEmpty() ? -1 : texto.indexOf(d);
    texto = p < 0 ? QString() : texto.mid(p + d.size());
}

// Reads the next field without consuming it; removeCampo moves on. From "A|B" it returns "A", and
// from "B", which has no delimiter left, the whole text.
QString proximoCampo(const QString& texto, const QString& d)
{
    const int p = d.isEmpty() ? -1 : texto.indexOf(d);
    return p < 0 ? texto : texto.left(p);
}

QByteArray codifica(const QString& v)
{
    return framework::CodificaURL(v).toLatin1();
}

} // namespace

// Turns an exception reply into a C++ exception carrying only the message. With "|" as delimiter,
// "EXCEPTION|E1|text" loses its first two fields and throws "text". With fewer than two delimiters
// the message is empty.
void validaException(const QString& retorno, const QString& delimitador)
{
    if (!retorno.contains(QLatin1String("EXCEPTION")))
        return;
    QString resto = retorno;
    // removeCampo would wipe the text if the delimiter were empty; skipping it here throws the
    // reply whole.
    if (!delimitador.isEmpty()) {
        removeCampo(resto, delimitador);
        removeCampo(resto, delimitador);
    }
    throw ErroManagerCCe(resto.toStdString());
}

RetornoCCe validaRetorno(const QString& retorno, const QString& tipo, const QString& d)
{
    RetornoCCe r;
    if (retorno.contains(QLatin1String("Nenhum registro encontrado"))) {
        r.motivo = QStringLiteral("Nenhum registro encontrado.");
        return r;
    }
    QString resto = retorno;
    // For type C the first two fields are skipped: "a|b|c|d" gives motivo "c" and status "d".
    if (tipo == QLatin1String("C")) {
        removeCampo(resto, d);
        removeCampo(resto, d);
        r.motivo = proximoCampo(resto, d);
        removeCampo(resto, d);
        r.status = proximoCampo(resto, d);
        return r;
    }
    r.status = proximoCampo(resto, d);
    removeCampo(resto, d);
    // The layout depends on the first field. "AUTORIZADA|123|ok|x" gives protocolo "123", mensagem
    // "ok" and restante "x". With another first field, "R|a|b|x" takes its status from the third,
    // "b", and leaves "x" as restante.
    if (r.status != QLatin1String("AUTORIZADA")) {
        removeCampo(resto, d);
        r.status = proximoCampo(resto, d);
        removeCampo(resto, d);
        r.restante = resto;
        return r;
    }
    r.protocolo = proximoCampo(resto, d);
    removeCampo(resto, d);
    r.mensagem = proximoCampo(resto, d);
    removeCampo(resto, d);
    r.restante = resto;
    return r;
}

// Sends the fields twice in one body: as separate form pairs, and again as name=value lines
// gathered into the single field arquivo. Each pair ends in '&', so arquivo can follow directly.
// The quoted T in the date format is a literal; the time carries no offset, as fuso travels in its
// own field.
QByteArray corpoEnvioCCe(const CamposCCe& c)
{
    const QList<QPair<QString, QString>> campos{
        {QStringLiteral("DOCUMENTO"), QStringLiteral("CCE")},
        {QStringLiteral("chavenota"), c.chavenota},
        {QStringLiteral("dhEvento"), c.dhEvento.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))},
        {QStringLiteral("orgao"), c.orgao},
        {QStringLiteral("SeqEvento"), QString::number(c.SeqEvento)},
        {QStringLiteral("correcao"), c.correcao},
        {QStringLiteral("lote"), QStringLiteral("0")},
        {QStringLiteral("fuso"), c.fuso},
    };
    QString arquivo;
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        arquivo += nome + u'=' + valor + QStringLiteral("\r\n");
        // Each value encoded: what the user typed cannot add or override a field.
        corpo += nome.toLatin1() + '=' + codifica(valor) + '&';
    }
    return corpo + "arquivo=" + codifica(arquivo);
}

// Encodes twice. Once the outer layer is decoded, the line breaks and equals signs are back while
// the values are still encoded, so a line break inside a value cannot split its line.
QByteArray corpoEmailCCe(const QString& email, const QString& chave)
{
    const QList<QPair<QString, QString>> campos{
        {QStringLiteral("DOCUMENTO"), QStringLiteral("CCE")},
        {QStringLiteral("EmailDestinatario"), email},
        {QStringLiteral("ChaveNota"), chave},
        {QStringLiteral("EmailCCo"), QString()},
        {QStringLiteral("EmailCC"), QString()},
        {QStringLiteral("Assunto"), QStringLiteral("Envio de Nota Fiscal Eletrônica")},
        {QStringLiteral("Texto"), QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica")},
        {QStringLiteral("AnexaPDF"), QStringLiteral("1")},
    };
    QString linhas;
    for (const auto& [nome, valor] : campos)
        linhas += nome + u'=' + framework::CodificaURL(valor) + QStringLiteral("\r\n");
    return codifica(linhas);
}

// Blank entries disappear and the others are trimmed: " A ; ;B;" gives "A" and "B". Order and
// repeated names are kept.
QStringList ListaImpressoras(const QString& impressoras)
{
    QStringList lista;
    for (const QString& parte : impressoras.split(u';'))
        if (!parte.trimmed().isEmpty())
            lista << parte.trimmed();
    return lista;
}

// An invoice without letters gets 1, because NVL turns the missing maximum into 0. minimo can only
// raise the result: with 2 as the highest stored event, a minimo of 5 gives 5 and a minimo of 1
// gives 3. Nothing is reserved; the number counts as used once RegistraCCe has inserted it.
int ProximoEventoCCe(double idNotaFiscal, int minimo)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG# 8994*/ NVL(MAX(SEQUENCIAL_EVENTO), 0) + 1 EVENTO"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL_CCE"),
        QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    });
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
    q.Open();
    return qMax(q.FieldByName(QStringLiteral("EVENTO"))->AsInteger(), qint64(minimo));
}

// Inserts the letter and then its protocol in one transaction, but treats their failures
// differently. An error in the insert leaves the method before the commit. An error in the
// protocol update is caught, so the letter is still committed and the caller finds the message in
// erroProtocolo, which it has to check.
CartaRegistrada RegistraCCe(double idNotaFiscal, const QString& texto, int sequencial, const QString& xml,
                            const QString& protocolo)
{
    db::Database& banco = frame::Data_Base();
    db::Transaction transacao(banco);
    CartaRegistrada r;
    r.id = double(frame::ProximoValorSequencia(QStringLiteral("talvo_nfe.sq_nota_fiscal_cce")));
    db::Query insere;
    insere.SetDatabase(&banco);
    insere.SQL().setLines({
        QStringLiteral("BEGIN /*PRG# 8994*/"),
        QStringLiteral("  INSERT INTO TALVO_NFE.NOTA_FISCAL_CCE"),
        QStringLiteral("    (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, TEXTO_CORRECAO, SEQUENCIAL_EVENTO, DATA_REGISTRO_EVENTO, XML)"),
        QStringLiteral("  VALUES (:ID_NOTA_FISCAL_CCE, :ID_NOTA_FISCAL, :TEXTO_CORRECAO, :SEQUENCIAL_EVENTO, :DATA_REGISTRO_EVENTO, :XML);"),
        QStringLiteral("END;"),
    });
    insere.ParamByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->SetAsFloat(r.id);
    insere.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
    insere.ParamByName(QStringLiteral("TEXTO_CORRECAO"))->SetAsString(texto);
    insere.ParamByName(QStringLiteral("SEQUENCIAL_EVENTO"))->SetAsInteger(sequencial);
    insere.ParamByName(QStringLiteral("DATA_REGISTRO_EVENTO"))->SetAsDateTime(frame::DataServidor());
    insere.ParamByName(QStringLiteral("XML"))->SetAsMemo(xml);
    insere.ExecSQL();
    try {
        db::Query atualiza;
        atualiza.SetDatabase(&banco);
        atualiza.SQL().setLines({
            QStringLiteral("UPDATE /*PRG# 8994*/ TALVO_NFE.NOTA_FISCAL_CCE SET NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL_CCE = :ID_NOTA_FISCAL_CCE"),
        });
        atualiza.ParamByName(QStringLiteral("NUMERO_PROTOCOLO"))->SetAsString(protocolo);
        atualiza.ParamByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->SetAsFloat(r.id);
        atualiza.ExecSQL();
    } catch (const std::exception& e) {
        r.erroProtocolo = QString::fromUtf8(e.what());
    }
    // Also reached after a failed update: Oracle undoes only the failing statement, so the
    // inserted row is still there to commit.
    transacao.commit();
    return r;
}

} // namespace talvo::invoice_maintenance
