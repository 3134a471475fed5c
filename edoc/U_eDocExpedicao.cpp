/*
 * Turns the shipping data of each selected invoice into a file in the customer's layout and queues
 * it as an e-mail notification in the database. enviarArquivosExpedicao walks the selection and
 * checks customer and layout, enviarArquivoExpedicao then builds the query, picks the writer for
 * the layout kind and calls enviarNotificacaoExpedicao once per address. The writers find a
 * column's format by its position and choose its treatment by its label, so the field query, the
 * data query and formatoCampo must agree on the field order. Number, date and padding masks are
 * evaluated by Oracle itself through one-row selects on DUAL. campoAtual_ carries the column in
 * progress to the error message, and FcontrolaExibicaoMSGExpedicao with vExisteAutoTexto decides
 * whether the closing log line appears.
 */
#include "edoc/U_eDocExpedicao.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/EditMask.h"
#include "platform/format/Windows1252.h"
#include "platform/json/Json.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvo::edoc {

namespace {

const QColor vermelho(Qt::red);
const QColor verde(Qt::darkGreen);
const QColor preto(Qt::black);

// Runs a select and returns the first column of its first row as text, or an empty string when no
// row comes back, so callers cannot tell a missing row from an empty value. The callback binds the
// parameters after the SQL is set and before the query opens.
QString valorUnico(db::Database& banco, const QStringList& sql, const std::function<void(db::Query&)>& parametros)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines(sql);
    parametros(q);
    q.Open();
    return q.Eof() ? QString() : q.Fields()[0]->AsString();
}

// Labels, not column names, drive the formatting. These three prefix tests are case-sensitive,
// while hora finds the word anywhere in any case. A label such as "Data Hora Saida" satisfies both
// data and hora, so the order of the tests in each writer decides its treatment.
bool textoFixo(const QString& rotulo) { return rotulo.left(10) == QLatin1String("Texto Fixo"); }
bool zeros(const QString& rotulo) { return rotulo.left(5) == QLatin1String("Zeros"); }
bool data(const QString& rotulo) { return rotulo.left(4) == QLatin1String("Data"); }
bool hora(const QString& rotulo) { return rotulo.toUpper().contains(QLatin1String("HORA")); }
bool numerico(const db::Field& f) { return db::isFloatType(f.DataType()); }
// Tells number masks from templates by the first character alone: "0000" and "990,00" count as
// numeric, "DD/MM/YYYY" and an empty format do not.
bool mascaraNumerica(const QString& formato)
{
    return formato.startsWith(QLatin1Char('0')) || formato.startsWith(QLatin1Char('9'));
}

// A result that reads as a date is given in the field's format; otherwise a format with
// a "9" shapes it as an edit mask (not for constants).
QString passoData(const QString& valor, const QString& formato, bool mascara, bool fixo)
{
    QDate d;
    // The date test comes first and also applies to constants; fixo only holds back the edit mask
    // further down. A fixed text that reads as a date is therefore reformatted too.
    if (format::TryStrToDate(valor, d))
        return format::FormatDateTime(formato, d);
    if (mascara && formato.contains(QLatin1Char('9')) && !fixo)
        return format::FormatMaskText(formato, valor);
    return valor;
}

// Encodes the text as Windows-1252 and flushes after each piece, so a write failure such as a full
// disk is raised while campoAtual_ still names the column being written.
void gravar(QFile& arquivo, const QString& texto)
{
    if (arquivo.write(format::toWindows1252(texto)) < 0 || !arquivo.flush())
        throw db::DatabaseError(arquivo.errorString());
}

// Truncates any file already at that path. Text mode is not requested, so the "\r\n" line ends
// written by the callers reach the disk unchanged.
void abrirParaGravar(QFile& arquivo)
{
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::DatabaseError(QStringLiteral("Não foi possível criar o arquivo ") + arquivo.fileName() + QStringLiteral(": ")
                                + arquivo.errorString());
}

// A text column under a numeric mask: the number it holds, or the conversion error.
QVariant numeroDoTexto(const db::Field& campo)
{
    // A null text column counts as zero here, so under the mask "0000" it is written as "0000". A
    // null numeric column does not pass through this function and stays null in
    // formataNumeroMascara.
    if (campo.IsNull())
        return 0.0;
    const QString texto = campo.AsString().trimmed();
    bool ok = false;
    // Only the decimal comma is accepted as a variation: "12,5" becomes 12.5, but "1.234,5"
    // becomes "1.234.5" and fails, as does an empty text. The error quotes the text as it was
    // before the replacement.
    const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw db::DatabaseError(QLatin1Char('\'') + texto + QStringLiteral("' is not a valid floating point value"));
    return v;
}

// A column name cannot be a bind parameter, so sqlDadosExpedicao concatenates it into the SQL.
// This pattern limits it to one plain identifier: a letter, then letters, digits, "_", "$" or "#".
// A dotted name or one with a blank inside is refused.
const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));

} // namespace

// Formats a number with an Oracle mask. Commas in the mask become points for TO_CHAR, and the
// decimal point of the result becomes a comma again only if the mask had one. With "0000,00" and
// 12.5 the query sees "0000.00", returns "0012.50", and the caller gets "0012,50". TRIM takes away
// the blanks LPAD adds, so 12.5 under "9990,00" gives "12,50" without leading blanks.
QString formataNumeroMascara(db::Database& banco, const QString& mascara, const QVariant& valor)
{
    QString m = mascara;
    m.replace(QLatin1Char(','), QLatin1Char('.'));
    // The SQL puts its own FM in front of the mask, so one already present is removed. Otherwise
    // it would also count in the LENGTH that LPAD uses.
    m.remove(QLatin1String("FM"));
    QString r = valorUnico(
        banco, {QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL")},
        [&](db::Query& q) {
            auto* p = q.ParamByName(QStringLiteral("VALOR"));
            // A null is bound as null, so TO_CHAR yields null instead of a formatted zero.
            if (valor.isNull())
                p->SetValue(QVariant());
            else
                p->SetAsFloat(valor.toDouble());
            q.ParamByName(QStringLiteral("MASCARA"))->SetAsString(m);
        });
    if (mascara.contains(QLatin1Char(',')))
        r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

// The mask is an Oracle date format, and the value must be text in day/month/year order, or
// TO_DATE raises an error. "15/03/2024 08:30:00" under "HH24:MI" gives "08:30". Commas in the mask
// become points and, unlike in formataNumeroMascara, are not put back.
QString formataDataMascara(db::Database& banco, const QString& valor, const QString& mascara)
{
    QString m = mascara;
    m.replace(QLatin1Char(','), QLatin1Char('.'));
    return valorUnico(banco,
                      {QStringLiteral(" SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL ")},
                      [&](db::Query& q) {
                          q.ParamByName(QStringLiteral("VALOR"))->SetAsString(valor);
                          q.ParamByName(QStringLiteral("MASCARA"))->SetAsString(m);
                      });
}

// Only the length of the template matters, not its characters. With a template of ten characters
// "ABC" gets seven trailing blanks, and a value of twelve characters is cut to ten.
QString completaComBrancos(db::Database& banco, const QString& modelo, const QVariant& valor)
{
    if (modelo.isEmpty())
        return QString();
    // A date goes as the text the note shows, so a short template cuts that text.
    QString texto;
    if (valor.typeId() == QMetaType::QDateTime)
        texto = format::DateTimeToStr(valor.toDateTime());
    else if (valor.typeId() == QMetaType::QDate)
        texto = format::DateToStr(valor.toDate());
    else
        texto = valor.toString();
    // Oracle treats an empty string as NULL, and RPAD of NULL is NULL. One blank makes the result
    // a full-width run of blanks, which keeps later columns in place in a fixed-width file.
    if (texto.isEmpty())
        texto = QStringLiteral(" ");
    return valorUnico(banco, {QStringLiteral("SELECT RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL")}, [&](db::Query& q) {
        q.ParamByName(QStringLiteral("VALOR"))->SetAsString(texto);
        q.ParamByName(QStringLiteral("TAMANHO"))->SetAsFloat(modelo.length());
    });
}

// Builds the data select with one output column per layout field, in the order of campos, each
// aliased with its description. The alias comes back as FieldName, which the writers test and
// print as the label. CAMPO "PESO" with the description "Peso Bruto" gives TMP.PESO AS "Peso
// Bruto". campos needs at least one row, or the SELECT has no columns; enviarArquivosExpedicao
// checks this beforehand.
QString sqlDadosExpedicao(db::Query& campos)
{
    QStringList sql{QStringLiteral("SELECT")};
    bool primeiro = true;
    for (campos.First(); !campos.Eof(); campos.Next()) {
        const QString campo = campos.FieldByName(QStringLiteral("CAMPO"))->AsString().trimmed();
        if (!nomeSimples.match(campo).hasMatch())
            throw db::DatabaseError(QStringLiteral("Campo inválido no layout: ") + campo);
        QString rotulo = campos.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        // The label goes inside a quoted alias, so a double quote in it has to be doubled or it
        // would end the alias early.
        rotulo.replace(QLatin1Char('"'), QLatin1String("\"\""));
        sql << (primeiro ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + campo + QStringLiteral(" AS \"") + rotulo
                   + QLatin1Char('"');
        primeiro = false;
    }
    sql << QStringLiteral(" FROM ( SELECT V.*") << QStringLiteral("          FROM TALVO_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V ")
        << QStringLiteral("         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL") << QStringLiteral("        ) TMP");
    return sql.join(QLatin1Char('\n'));
}

ArquivoExpedicao::ArquivoExpedicao(db::Database& banco, Log log, QString pastaTemporaria)
    : banco_(banco), log_(std::move(log)), pasta_(std::move(pastaTemporaria))
{
}

// Returns the format of the field at a 1-based position, or an empty string when the layout has no
// such position. With ORDEM values 10, 20 and 30, position 2 finds the field with 20, so gaps in
// ORDEM do no harm.
QString ArquivoExpedicao::formatoCampo(double idLayout, int posicao)
{
    // Q_LocalizaFormatoCampo: the layout's fields numbered in ORDEM order.
    if (!formatoCampo_) {
        formatoCampo_ = std::make_unique<db::Query>();
        formatoCampo_->SetDatabase(&banco_);
        // The nesting is needed: ROWNUM is assigned before an ORDER BY of the same level, so the
        // sort sits in the innermost select. The number also needs an alias, because a direct test
        // such as ROWNUM = 2 never matches a row.
        formatoCampo_->SQL().setLines({QStringLiteral("SELECT CAMPO, FORMATO, ORDEM, DESCRICAO, PERMITE_EDICAO"),
                                       QStringLiteral("  FROM (SELECT X.*, ROWNUM ORDEMCAMPOS"),
                                       QStringLiteral("          FROM (SELECT T1.CAMPO, T1.FORMATO, T1.ORDEM, T2.DESCRICAO, T2.PERMITE_EDICAO"),
                                       QStringLiteral("                  FROM TALVO_VEN.LAYOUT_EXP_REC_CAMPOS T1"),
                                       QStringLiteral("                      ,TALVO_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP T2"),
                                       QStringLiteral("                 WHERE T1.CAMPO = T2.CAMPO"),
                                       QStringLiteral("                   AND T1.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT"),
                                       QStringLiteral("                 ORDER BY T1.ORDEM) X)"),
                                       QStringLiteral(" WHERE ORDEMCAMPOS = :VALOR")});
    }
    auto& q = *formatoCampo_;
    // The query object is kept between calls and runs again for each cell, so it has to be closed
    // before the new position is bound.
    q.Close();
    q.ParamByName(QStringLiteral("ID_LAYOUT"))->SetAsFloat(idLayout);
    q.ParamByName(QStringLiteral("VALOR"))->SetAsFloat(posicao);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("FORMATO"))->AsString();
}

void ArquivoExpedicao::gerarArquivoLayoutExpedicao(db::Query& dados, const QString& formato, double idLayout,
                                                   const QString& arquivo)
{
    QFile f(arquivo);
    abrirParaGravar(f);
    const QString separador = formato == QLatin1String("P")   ? QStringLiteral(";")
                              : formato == QLatin1String("I") ? QStringLiteral("|")
                              : formato == QLatin1String("T") ? QStringLiteral(",")
                                                              : QString();
    for (dados.First(); !dados.Eof(); dados.Next()) {
        for (int i = 0; i < dados.FieldCount(); ++i) {
            db::Field& campo = *dados.Fields()[i];
            const QString rotulo = campo.FieldName();
            // Set before any conversion, because a failing mask or number throws out of this
            // method and enviarArquivoExpedicao puts this text in its message.
            campoAtual_ = QString::number(i + 1) + QStringLiteral(" - ") + rotulo;
            const QString fmt = formatoCampo(idLayout, i + 1);
            const bool primeira = i == 0;
            QString v;
            if (numerico(campo)) {
                if (campo.IsNull() && fmt.startsWith(QLatin1Char('9'))) {
                    // a blank in every kind and position, the delimited ones included
                    gravar(f, (primeira ? QString() : separador) + QStringLiteral(" "));
                    continue;
                }
                v = formataNumeroMascara(banco_, fmt, campo.Value());
                // In kind T the comma is the separator, so from the second column on a decimal
                // comma from the mask turns into a point. 12.5 under "990,00" comes back as
                // "12,50" and is written as ",12.50".
                if (formato == QLatin1String("T") && !primeira)
                    v = QLatin1Char(',') + v.replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
                else if (formato == QLatin1String("T"))
                    v = v.trimmed();
                else if (!primeira)
                    v = separador + v;
                gravar(f, v);
                continue;
            }
            // Kind T takes constants straight from the format and passes false for the mask, so a
            // "9" in the format never shapes a text value here. Only the date step of passoData
            // can still change it.
            if (formato == QLatin1String("T")) {
                if (textoFixo(rotulo) || zeros(rotulo))
                    v = fmt;
                else if (hora(rotulo))
                    v = formataDataMascara(banco_, campo.AsString(), fmt);
                else
                    v = campo.AsString().replace(QLatin1Char(','), QLatin1Char('.'));
                v = passoData(v, fmt, false, textoFixo(rotulo));
                v = primeira ? v.trimmed() : QLatin1Char(',') + v.replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
            } else if (formato == QLatin1String("F") || primeira) {
                if (textoFixo(rotulo))
                    v = fmt;
                else if (data(rotulo))
                    v = campo.AsString();
                else if (hora(rotulo))
                    v = formataDataMascara(banco_, campo.AsString(), fmt);
                else if (!mascaraNumerica(fmt))
                    v = completaComBrancos(banco_, fmt, campo.Value());
                else
                    v = formataNumeroMascara(banco_, fmt, numeroDoTexto(campo));
                v = passoData(v, fmt, true, textoFixo(rotulo));
                // The blanks added by completaComBrancos are the column width in F and must stay.
                // In the delimited kinds they carry no meaning and are trimmed.
                if (formato != QLatin1String("F"))
                    v = v.trimmed();
            } else {
                if (textoFixo(rotulo))
                    v = QString(fmt).replace(separador, QStringLiteral(" "));
                else if (hora(rotulo))
                    v = formataDataMascara(banco_, campo.AsString(), fmt);
                else if (zeros(rotulo))
                    v = fmt;
                else
                    v = campo.AsString().replace(QLatin1Char(','), QLatin1Char('.'));
                v = separador + passoData(v, fmt, true, textoFixo(rotulo)).trimmed();
            }
            gravar(f, v);
        }
        gravar(f, QStringLiteral("\r\n"));
    }
    f.close();
}

// Gives one CSV value with the same order of label tests as the first column of the text kinds,
// whatever its position. Numbers pass through passoData here as well, so a format with a "9" is
// applied a second time as an edit mask. The result is trimmed, and the caller adds the
// separators.
QString ArquivoExpedicao::valorCsv(db::Query& dados, int i, const QString& formato)
{
    db::Field& campo = *dados.Fields()[i];
    const QString rotulo = campo.FieldName();
    QString v;
    if (numerico(campo)) {
        v = campo.IsNull() && formato.startsWith(QLatin1Char('9')) ? QStringLiteral(" ")
                                                                   : formataNumeroMascara(banco_, formato, campo.Value());
    } else if (textoFixo(rotulo)) {
        v = formato;
    } else if (data(rotulo)) {
        v = campo.AsString();
    } else if (rotulo.toUpper().contains(QLatin1String("HORA"))) {
        v = formataDataMascara(banco_, campo.AsString(), formato);
    } else if (!mascaraNumerica(formato)) {
        v = completaComBrancos(banco_, formato, campo.Value());
    } else {
        v = formataNumeroMascara(banco_, formato, numeroDoTexto(campo));
    }
    return passoData(v, formato, true, textoFixo(rotulo)).trimmed();
}

void ArquivoExpedicao::escreverCsv(db::Query& dados, double idLayout, const QString& arquivo)
{
    QFile f(arquivo);
    abrirParaGravar(f);
    QStringList rotulos;
    for (int i = 0; i < dados.FieldCount(); ++i)
        rotulos << dados.Fields()[i]->FieldName();
    // The heading holds the layout labels in column order, which are the aliases set by
    // sqlDadosExpedicao.
    gravar(f, rotulos.join(QLatin1Char(';')) + QStringLiteral("\r\n"));
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QStringList valores;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            campoAtual_ = QString::number(i + 1) + QStringLiteral(" - ") + dados.Fields()[i]->FieldName();
            valores << valorCsv(dados, i, formatoCampo(idLayout, i + 1));
        }
        gravar(f, valores.join(QLatin1Char(';')) + QStringLiteral("\r\n"));
    }
    f.close();
}

// Writes an array with one object per row, keyed by the column label. The whole list is built
// before the file is opened, so a failing conversion happens before anything is written.
void ArquivoExpedicao::escreverJson(db::Query& dados, double idLayout, const QString& arquivo)
{
    json::Json lista = json::Json::array();
    for (dados.First(); !dados.Eof(); dados.Next()) {
        json::Json linha = json::Json::object();
        for (int i = 0; i < dados.FieldCount(); ++i) {
            db::Field& campo = *dados.Fields()[i];
            const QString rotulo = campo.FieldName();
            campoAtual_ = QString::number(i + 1) + QStringLiteral(" - ") + rotulo;
            const std::string nome = rotulo.toStdString();
            if (numerico(campo)) {
                // Numbers ignore the layout's format and stay JSON numbers; the format is looked
                // up only for the other columns.
                linha[nome] = json::decimal(campo.AsFloat(), 6);
                continue;
            }
            const QString fmt = formatoCampo(idLayout, i + 1);
            QString v = textoFixo(rotulo) ? fmt : campo.AsString();
            QDate d;
            // Any text that reads as a date takes the layout's format, whatever its label says;
            // other text goes out unmasked and unpadded.
            if (format::TryStrToDate(v, d))
                v = format::FormatDateTime(fmt, d);
            linha[nome] = v.toStdString();
        }
        lista.push_back(std::move(linha));
    }
    QFile f(arquivo);
    abrirParaGravar(f);
    gravar(f, json::toText(lista) + QStringLiteral("\r\n"));
    f.close();
}

// Handles one invoice from query to queued mails. Standard exceptions end here as a log line, so
// one bad layout does not stop the remaining invoices of the selection. The display flag is raised
// once data is found and lowered again when the kind is unknown, no address exists or an exception
// arrives.
void ArquivoExpedicao::enviarArquivoExpedicao(db::Query& campos, const QString& numero, double codigoEmpresa,
                                              const QString& /*nomeDestinatario*/, double idLayout, double idNotaFiscal,
                                              double idEntidadeDest)
{
    // Cleared so that a failure before the first column, for instance while opening a query, does
    // not report the column of the previous invoice.
    campoAtual_.clear();
    QString arquivo;
    try {
        db::Query email;
        email.SetDatabase(&banco_);
        // With enderecosDaEmpresa set, the join yields addresses only if talvo_nfe.parametros has
        // a row for the company. In both forms the GROUP BY collapses rows that are equal in all
        // the selected columns.
        if (enderecosDaEmpresa)
            email.SQL().setLines({QStringLiteral("SELECT e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail, p.servidor_smtp,"),
                                  QStringLiteral("       p.email_remetente, p.porta_smtp, p.usuario_aut_smtp, p.senha_email"),
                                  QStringLiteral("  FROM talvo_ven.entidade_email e, talvo_nfe.parametros p"),
                                  QStringLiteral(" WHERE e.id_entidade = :id_entidade"), QStringLiteral("   AND e.tipo_mail = 'FA'"),
                                  QStringLiteral("   AND p.codigo_empresa = :codigo_empresa"),
                                  QStringLiteral(" GROUP BY e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail, p.servidor_smtp,"),
                                  QStringLiteral("          p.email_remetente, p.porta_smtp, p.usuario_aut_smtp, p.senha_email")});
        else
            email.SQL().setLines({QStringLiteral("SELECT e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail"),
                                  QStringLiteral("  FROM talvo_ven.entidade_email e"),
                                  QStringLiteral(" WHERE e.id_entidade = :id_entidade"), QStringLiteral("   AND e.tipo_mail = 'FA'"),
                                  QStringLiteral(" GROUP BY e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail")});
        email.ParamByName(QStringLiteral("id_entidade"))->SetAsFloat(idEntidadeDest);
        if (enderecosDaEmpresa)
            email.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(codigoEmpresa);
        email.Open();

        db::Query dados;
        dados.SetDatabase(&banco_);
        dados.SQL().setLines(sqlDadosExpedicao(campos).split(QLatin1Char('\n')));
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(idNotaFiscal);
        dados.Open();
        if (dados.Eof()) {
            log_(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora "
                                "para envio do Arquivo por E-mail!"),
                 vermelho);
            FcontrolaExibicaoMSGExpedicao = 0;
            return;
        }
        FcontrolaExibicaoMSGExpedicao = 1;
        const QString tipo = valorUnico(banco_,
                                        {QStringLiteral("SELECT FORMATO FROM TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC "
                                                        "WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID")},
                                        [&](db::Query& q) { q.ParamByName(QStringLiteral("ID"))->SetAsFloat(idLayout); });
        // The folder is joined to the name without a separator, so it has to end with one. Number
        // 1234 in kind J gives EXPEDICAO_NF1234.json.
        arquivo = pasta_ + QStringLiteral("EXPEDICAO_NF") + numero;
        if (tipo == QLatin1String("J")) {
            arquivo += QStringLiteral(".json");
            QFile::remove(arquivo);
            escreverJson(dados, idLayout, arquivo);
        } else if (tipo == QLatin1String("E")) {
            arquivo += QStringLiteral(".csv");
            QFile::remove(arquivo);
            escreverCsv(dados, idLayout, arquivo);
        } else if (tipo == QLatin1String("T") || tipo == QLatin1String("P") || tipo == QLatin1String("F")
                   || tipo == QLatin1String("I")) {
            arquivo += QStringLiteral(".txt");
            QFile::remove(arquivo);
            gerarArquivoLayoutExpedicao(dados, tipo, idLayout, arquivo);
        } else {
            // a kind this window does not write: nothing to mail
            FcontrolaExibicaoMSGExpedicao = 0;
            return;
        }
        // No return is needed here: the loop below finds no address, and the file just written is
        // still removed after it.
        if (email.Eof()) {
            log_(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                                "documento ")
                     + numero + QStringLiteral("!"),
                 vermelho);
            FcontrolaExibicaoMSGExpedicao = 0;
        }
        // Each call reads the file into the attachment, so it may be removed only after the last
        // address. The result is not tested: a failed address logs its own message and the next
        // one is still tried. The id goes through qint64 because QString::number on a double keeps
        // six significant digits and would turn 12345678 into "1.23457e+07".
        for (email.First(); !email.Eof(); email.Next())
            enviarNotificacaoExpedicao(arquivo, email.FieldByName(QStringLiteral("EMAIL"))->AsString(), codigoEmpresa, numero,
                                       QString::number(qint64(idNotaFiscal)));
        QFile::remove(arquivo);
    } catch (const std::exception& e) {
        log_(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
                            "possui o campo ")
                 + campoAtual_ + QStringLiteral(" com problema de formato.")
                 + QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ")
                 + QString::fromUtf8(e.what()),
             vermelho);
        FcontrolaExibicaoMSGExpedicao = 0;
        // The path is empty if the failure came before the file name was built. When a writer
        // threw, its QFile has already been closed by the unwinding, so the partial file can be
        // removed.
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
    }
}

// Finds the order number for the invoice, preferring the order in sq_pedido_remessa_conta_ordem
// and falling back to the invoice's own. Without a matching order the result is empty, and the
// marker in the mail text is replaced by nothing.
QString ArquivoExpedicao::numeroPedido(const QString& chave)
{
    return valorUnico(banco_,
                      {QStringLiteral("SELECT ped.numero_pedido"),
                       QStringLiteral("  FROM talvo_mat.nota_saida n, talvo_ven.pedido ped"),
                       QStringLiteral(" WHERE n.id_nota_fiscal = :id_nota_fiscal"),
                       QStringLiteral("   AND ped.sequencial_pedido = nvl(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido)")},
                      [&](db::Query& q) { q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsFloat(chave.toDouble()); });
}

// Sends nothing itself: it inserts a notification with ENVIADO 0 and its attachment. Returns
// false, after logging, when the text is not configured or a step fails.
bool ArquivoExpedicao::enviarNotificacaoExpedicao(const QString& arquivo, const QString& destinatario, double codigoEmpresa,
                                                  const QString& numero, const QString& chave)
{
    Q_UNUSED(numero);
    db::Query texto;
    texto.SetDatabase(&banco_);
    // Despite the outer joins, the last condition on PN drops rows without a match. A row comes
    // back only when the company's parameters name a text that exists and belongs to process 7.
    texto.SQL().setLines({QStringLiteral(" SELECT P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL as ID_AUTO_TEXTO"),
                          QStringLiteral("      , PN.REMETENTE_DEFAULT"), QStringLiteral("      , AT.MENSAGEM"),
                          QStringLiteral("      , AT.ASSUNTO"),
                          QStringLiteral("   FROM TALVO_VEN.PARAMETROS P, TALVO.AUTO_TEXTO AT, TALVO.PROCESSO_NOTIFICACAO PN"),
                          QStringLiteral("  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          QStringLiteral("    AND P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL = AT.ID_AUTO_TEXTO(+)"),
                          QStringLiteral("    AND AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO(+)"),
                          QStringLiteral("    AND PN.ID_PROCESSO_NOTIFICACAO = 7")});
    texto.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    texto.Open();
    // Kept in a member because enviarArquivosExpedicao reads it after the loop.
    vExisteAutoTexto = !texto.Eof();
    if (!vExisteAutoTexto) {
        log_(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! "
                            "Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"),
             vermelho);
        return false;
    }
    // A transaction is started only when none is running. The Commit or Rollback further down ends
    // whichever one is open, so work already pending on this connection shares the outcome.
    const bool abriu = !banco_.InTransaction();
    try {
        const QString pedido = numeroPedido(chave);
        static const QRegularExpression marca(QStringLiteral("<NUMERO_PEDIDO>"), QRegularExpression::CaseInsensitiveOption);
        const QString mensagem = texto.FieldByName(QStringLiteral("MENSAGEM"))->AsString().replace(marca, pedido);
        const QString assunto = texto.FieldByName(QStringLiteral("ASSUNTO"))->AsString().replace(marca, pedido);
        QFile f(arquivo);
        // The file is read before the transaction starts, so an unreadable file fails before
        // anything is inserted.
        if (!f.open(QIODevice::ReadOnly))
            throw db::DatabaseError(f.errorString());
        const QByteArray conteudo = f.readAll();
        f.close();

        if (abriu)
            banco_.StartTransaction();
        // The number is drawn first because both inserts need it: as the key of the notification
        // and as the link from the attachment.
        const QString id = valorUnico(banco_, {QStringLiteral("SELECT TALVO.SQ_NOTIFICACAO.NEXTVAL FROM DUAL")},
                                      [](db::Query&) {});
        // The notification and its file go in one commit: a failing attachment queues nothing.
        db::Query ins;
        ins.SetDatabase(&banco_);
        ins.SQL().setLines(
            {QStringLiteral("INSERT INTO TALVO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"),
             QStringLiteral("       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
             QStringLiteral("VALUES (:ID_NOTIFICACAO, 7, SYSDATE, TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,"),
             QStringLiteral("        :MENSAGEM, 0, 'TALVO_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)")});
        ins.ParamByName(QStringLiteral("ID_NOTIFICACAO"))->SetAsFloat(id.toDouble());
        ins.ParamByName(QStringLiteral("REMETENTE"))->SetAsString(texto.FieldByName(QStringLiteral("REMETENTE_DEFAULT"))->AsString());
        ins.ParamByName(QStringLiteral("DESTINATARIO"))->SetAsString(destinatario);
        ins.ParamByName(QStringLiteral("ASSUNTO"))->SetAsString(assunto);
        ins.ParamByName(QStringLiteral("MENSAGEM"))->SetAsMemo(mensagem);
        ins.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
        ins.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
        ins.ExecSQL();

        db::Query anexo;
        anexo.SetDatabase(&banco_);
        anexo.SQL().setLines({QStringLiteral("INSERT INTO TALVO.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
                              QStringLiteral("VALUES (TALVO.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)")});
        anexo.ParamByName(QStringLiteral("ID_NOTIFICACAO"))->SetAsFloat(id.toDouble());
        anexo.ParamByName(QStringLiteral("ANEXO"))->SetAsBlob(conteudo);
        anexo.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(QFileInfo(arquivo).fileName());
        anexo.ExecSQL();
        if (banco_.InTransaction())
            banco_.Commit();
        return true;
    } catch (const std::exception& e) {
        log_(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")
                 + QString::fromUtf8(e.what()),
             vermelho);
        if (banco_.InTransaction())
            banco_.Rollback();
        return false;
    }
}

// Goes through the selection and sends the file for each customer that has an active shipping
// layout and the e-mail option on. Entities without a customer record are passed over without a
// message.
void ArquivoExpedicao::enviarArquivosExpedicao(db::Query& selecao)
{
    bool configurou = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // Reset for each row, so after the loop it holds the outcome of the last one.
        FcontrolaExibicaoMSGExpedicao = 0;
        const double entidade = selecao.FieldByName(QStringLiteral("ID_ENTIDADE_DEST"))->AsFloat();
        db::Query cliente;
        cliente.SetDatabase(&banco_);
        cliente.SQL().setLines({QStringLiteral(
            " SELECT CLI.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL  ,      CLI.ID_LAYOUT_ARQUIVO_EXP_REC         FROM TALVO_VEN.ENTIDADE "
            "ENT                ,    TALVO_FIN.CLIENTE  CLI               WHERE ENT.ID_ENTIDADE = CLI.ID_ENTIDADE      AND "
            "ENT.ID_ENTIDADE = :ID_ENTIDADE_DEST")});
        cliente.ParamByName(QStringLiteral("ID_ENTIDADE_DEST"))->SetAsFloat(entidade);
        cliente.Open();
        if (cliente.Eof())
            continue;
        const double layout = cliente.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"))->AsFloat();
        // Yields "A" for a layout that is not active, a null ATIVO included, and "B" for one that
        // is not of type E, where a null TIPO counts as E. ATIVO 0 with another type gives "A",
        // since the first matching case wins. A good layout gives null, and a missing one gives no
        // row; both read as empty and go on.
        const QString situacao = valorUnico(
            banco_,
            {QStringLiteral("SELECT CASE WHEN NVL(L.ATIVO, 0) <> 1 THEN 'A'"),
             QStringLiteral("            WHEN NVL(L.TIPO, 'E') <> 'E' THEN 'B' END AS SITUACAO"),
             QStringLiteral("  FROM TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC L"),
             QStringLiteral(" WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT")},
            [&](db::Query& q) { q.ParamByName(QStringLiteral("ID_LAYOUT"))->SetAsFloat(layout); });
        const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + QString::number(qint64(layout))
                               + QStringLiteral(" parametrizado nas Preferências do Cliente ")
                               + QString::number(qint64(entidade));
        if (situacao == QLatin1String("A")) {
            log_(inicio + QStringLiteral(" não está Ativo."), vermelho);
            continue;
        }
        if (situacao == QLatin1String("B")) {
            log_(inicio + QStringLiteral(" não é do tipo Expedição."), vermelho);
            continue;
        }
        // Tested after the layout, so the two layout messages also appear for customers with the
        // e-mail option off.
        if (cliente.FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"))->AsFloat() != 1)
            continue;
        // The two preparation lines are logged once per run, and only when some invoice gets this
        // far.
        if (!configurou) {
            log_(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), preto);
            log_(QStringLiteral("Carregando parâmetros..."), preto);
            configurou = true;
        }
        db::Query campos;
        campos.SetDatabase(&banco_);
        // The order here fixes the column order of the data select and must match the numbering by
        // ORDEM in formatoCampo, or columns would take each other's formats.
        campos.SQL().setLines({QStringLiteral("SELECT TABELA.CAMPO, D.DESCRICAO, TABELA.FORMATO"),
                               QStringLiteral("  FROM TALVO_VEN.V_ARQUIVO_EXPEDICAO TABELA"),
                               QStringLiteral("      ,TALVO_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"),
                               QStringLiteral(" WHERE TABELA.CAMPO = D.CAMPO"),
                               QStringLiteral("   AND TABELA.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC"),
                               QStringLiteral(" ORDER BY TABELA.ORDEM")});
        campos.ParamByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"))->SetAsFloat(layout);
        campos.Open();
        if (campos.Eof())
            continue;
        enviarArquivoExpedicao(campos, selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(),
                               selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(),
                               selecao.FieldByName(QStringLiteral("NOME_DEST"))->AsString(), layout,
                               selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat(), entidade);
    }
    // Both tests are needed: a missing auto text makes enviarNotificacaoExpedicao return false but
    // leaves the flag at 1, and vExisteAutoTexto then holds back the closing line.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        log_(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), corFinal);
}

} // namespace talvo::edoc
