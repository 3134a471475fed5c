/*
 * Turns a note's data into TX2 text, a list of name=value lines grouped by INCLUIR and SALVAR
 * markers. gerarTX2NFe drives the work: it pulls rows from the source object in a fixed order,
 * header, items, payment and e-mail, and writes them into the note's own list. The other functions
 * are its building blocks or serve callers directly, such as the service note's e-mail lines.
 * Problems with the note are raised as ErroManager before the text is stored.
 */
#include "edoc/U_eDocTX2.h"

#include "edoc/U_eDocManager.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace talvo::edoc {

// Puts a value on one line, since a line break inside it would split the tag. "a \r\n b" becomes
// "a b". Null gives no value and so no tag, whereas an empty string is still a value and writes
// "name=".
std::optional<QString> valorTX2(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return std::nullopt;
    QString texto;
    if (valor.typeId() == QMetaType::QByteArray)
        texto = QString::fromUtf8(valor.toByteArray());
    else
        texto = valor.toString();
    QStringList partes;
    for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        partes << l.trimmed();
    return partes.join(u' ').trimmed();
}

// The last column is deliberately not written: it carries a key for the code, as gerarTX2NFe reads
// the item id from it. A row of three columns gives at most two tags, so a query for this function
// must end with such a column.
void escreverTagsTX2(QStringList& alvo, const LinhaTX2& linha)
{
    const int n = qMin(linha.nomes.size(), linha.valores.size());
    for (int i = 0; i < n - 1; ++i) {
        if (const auto v = valorTX2(linha.valores[i]))
            alvo << linha.nomes[i] + u'=' + *v;
    }
}

// Writes the current record only; moving through the dataset is up to the caller. The last field
// is dropped here too.
void escreverTagsTX2(QStringList& alvo, db::DataSet& consulta)
{
    LinhaTX2 linha;
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        linha.nomes << consulta.Fields()[i]->FieldName();
        linha.valores << consulta.Fields()[i]->Value();
    }
    escreverTagsTX2(alvo, linha);
}

qint64 incluirNumeroLote(QStringList& alvo, qint64 numero)
{
    alvo << QStringLiteral("NumLote=") + QString::number(numero);
    return numero;
}

// Every line ends in CRLF, the last one included; an empty list gives an empty text.
QString textoTX2(const QStringList& linhas)
{
    QString s;
    for (const QString& l : linhas)
        s += l + QStringLiteral("\r\n");
    return s;
}

// Encodes the 20 raw bytes of the SHA-1 in Base64, not their hexadecimal form, which gives 28
// characters. The CSRT must come before the access key, as the order changes the hash.
QString hashCSRT(const QString& csrt, const QString& chaveAcesso)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((csrt + chaveAcesso).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

namespace {

// Expects at least one of the two lists to be filled, which both callers check. The carriers are
// copied in only when there are recipients; on their own they become the recipients.
void emails(QStringList& alvo, const EmailsNota& e)
{
    const QString d = e.destinatarios.trimmed();
    const QString t = e.transportadoras.trimmed();
    if (!d.isEmpty() && !t.isEmpty()) {
        alvo << QStringLiteral("EmailDestinatario=") + e.destinatarios << QStringLiteral("EmailCCo=") + e.transportadoras;
    } else if (!d.isEmpty()) {
        alvo << QStringLiteral("EmailDestinatario=") + e.destinatarios;
    } else {
        alvo << QStringLiteral("EmailDestinatario=") + e.transportadoras;
    }
}

} // namespace

void incluirEmailTX2NFe(QStringList& alvo, const EmailsNota& e)
{
    if (e.destinatarios.trimmed().isEmpty() && e.transportadoras.trimmed().isEmpty())
        return;
    emails(alvo, e);
    alvo << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + e.numero
         << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ") << QStringLiteral("AnexaPDF=1");
}

// Takes the addresses by value because it rewrites commas as semicolons, "a,b" to "a;b", and the
// caller's copy must stay as it was.
void incluirEmailTX2NFSe(QStringList& alvo, EmailsNota e)
{
    if (e.destinatarios.trimmed().isEmpty() && e.transportadoras.trimmed().isEmpty())
        return;
    e.destinatarios.replace(u',', u';');
    e.transportadoras.replace(u',', u';');
    emails(alvo, e);
    alvo << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + e.numero
         << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

// Applies to individuals only. Both ends are allowed: 920 and 969 pass, 919 and 970 raise, and so
// does a series that isn't a number.
void validaSerieEmitentePessoaFisica(const QString& serie, bool pessoaFisica)
{
    if (!pessoaFisica)
        return;
    bool ok = false;
    const int n = serie.trimmed().toInt(&ok);
    if (!ok || n < 920 || n > 969)
        throw ErroManager(QStringLiteral("Atenção! Série ") + serie
                          + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"));
}

namespace {

// A column that isn't in the row gives an invalid value, which reads as empty text, so callers
// need no separate test.
QVariant coluna(const LinhaTX2& l, const QString& nome)
{
    const int i = l.nomes.indexOf(nome);
    return i < 0 ? QVariant() : l.valores.value(i);
}

void parte(QStringList& alvo, const QString& nome, const LinhaTX2& linha)
{
    alvo << QStringLiteral("INCLUIRPARTE=") + nome;
    escreverTagsTX2(alvo, linha);
    alvo << QStringLiteral("SALVARPARTE=") + nome;
}

} // namespace

void gerarTX2NFe(FonteTX2NFe& fonte, TNFe& nfe, const LogTX2& log)
{
    const int id = nfe.id_nota;
    // A reference to the note's own list: lines written before an exception stay in it until the
    // next run clears them.
    QStringList& t = nfe.NFe;
    t.clear();
    t << QStringLiteral("INCLUIR");
    const std::vector<LinhaTX2> cabecalhos = fonte.cabecalho(id);
    const LinhaTX2 primeiro = cabecalhos.empty() ? LinhaTX2{} : cabecalhos.front();
    // Skips the three-character prefix of the Id and takes the 44 characters of the key. With no
    // header row this comes out empty and raises just below, so the loop that follows has at least
    // one header.
    nfe.chave_acesso = coluna(primeiro, QStringLiteral("ID_A03")).toString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw ErroManager(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    for (const LinhaTX2& cab : cabecalhos) {
        // Type "0" is an incoming note. Its category is checked before any of its tags are
        // written, and a non-empty answer is the error text itself.
        if (coluna(cab, QStringLiteral("tpNF_B11")).toString() == QLatin1String("0")) {
            if (log)
                log(QStringLiteral("Validando Categoria da Nota de Entrada"));
            const QString erro = fonte.categoriaSemEstorno(id);
            if (!erro.isEmpty())
                throw ErroManager(erro);
            if (log)
                log(QStringLiteral("Categoria da Nota de Entrada Validada!!"));
        }
        validaSerieEmitentePessoaFisica(coluna(cab, QStringLiteral("serie_B07")).toString(), fonte.emitentePessoaFisica(id));
        escreverTagsTX2(t, cab);
        for (const LinhaTX2& ref : fonte.referenciadas(id))
            parte(t, QStringLiteral("Nref"), ref);
        // Instalments are asked for only when there is an invoice row, and each goes into a
        // COBRANCA block of its own after the invoice's.
        if (const auto fatura = fonte.fatura(id)) {
            t << QStringLiteral("INCLUIRCOBRANCA");
            escreverTagsTX2(t, *fatura);
            t << QStringLiteral("SALVARCOBRANCA");
            for (const LinhaTX2& dup : fonte.duplicatas(id)) {
                t << QStringLiteral("INCLUIRCOBRANCA");
                escreverTagsTX2(t, dup);
                t << QStringLiteral("SALVARCOBRANCA");
            }
        }
        if (const auto exp = fonte.exportacao(id))
            escreverTagsTX2(t, *exp);
        if (const auto obs = fonte.observacaoContribuinte(id))
            escreverTagsTX2(t, *obs);
        fonte.autXml(t, id);
    }
    for (const LinhaTX2& item : fonte.itens(id)) {
        t << QStringLiteral("INCLUIRITEM");
        escreverTagsTX2(t, item);
        // The last column holds the item id, which the tag writer leaves out; the item's other
        // lookups depend on it.
        const int idItem = item.valores.isEmpty() ? 0 : item.valores.last().toInt();
        if (const auto di = fonte.declaracaoImportacao(idItem)) {
            // Opened and closed by hand instead of through parte, because the ADI parts have to
            // sit inside the DI part.
            t << QStringLiteral("INCLUIRPARTE=DI");
            escreverTagsTX2(t, *di);
            for (const LinhaTX2& adi : fonte.adicoes(idItem))
                parte(t, QStringLiteral("ADI"), adi);
            t << QStringLiteral("SALVARPARTE=DI");
        }
        if (const auto cred = fonte.creditoPresumido(idItem))
            parte(t, QStringLiteral("I05G"), *cred);
        fonte.exportacaoItem(t, idItem);
        fonte.drawback(t, idItem);
        fonte.combustivel(t, idItem);
        t << QStringLiteral("SALVARITEM");
    }
    fonte.pagamento(t, id);
    incluirEmailTX2NFe(t, fonte.emails(id));
    t << QStringLiteral("SALVAR");
    try {
        fonte.gravarTX2(id, textoTX2(t));
    } catch (...) {
        // storing the text is a convenience; the send goes on without it
    }
}

} // namespace talvo::edoc
