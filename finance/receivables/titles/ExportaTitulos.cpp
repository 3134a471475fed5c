/*
 * Walks the titles dataset from the first record, builds the whole CSV text in memory and writes
 * it as Windows-1252 bytes. Texts and dates pass through the quoting step, amounts do not. The
 * header and the row fields are separate lists that must keep the same order. The walk moves the
 * dataset's own cursor and leaves it at the end.
 */
#include "finance/receivables/titles/ExportaTitulos.h"

#include "platform/db/DbError.h"
#include "platform/format/DateTime.h"
#include "platform/format/Windows1252.h"

#include <QFile>

namespace talvo::finance {

namespace {

const QString fimLinha = QStringLiteral("\r\n");

QString data(const db::Field* f)
{
    // A null date gives an empty column. Exactly midnight counts as no time, so only the date is
    // written.
    if (f->IsNull())
        return QString();
    const QDateTime d = f->AsDateTime();
    return d.time() == QTime(0, 0) ? format::DateToStr(d) : format::DateTimeToStr(d);
}

QString valor(const db::Field* f)
{
    // QString::number ignores the locale and uses a point: 1234.5 gives 1234.50, which cannot
    // clash with the comma separator.
    return QString::number(f->AsFloat(), 'f', 2);
}

} // namespace

QString CabecalhoCsvTitulos()
{
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString CampoCsv(const QString& v)
{
    if (!v.contains(u',') && !v.contains(u'"') && !v.contains(u'\n') && !v.contains(u'\r'))
        return v;
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
    // 5" x 2, red becomes "5"" x 2, red".
    QString q = v;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString TextoCsvTitulos(db::DataSet& t)
{
    auto texto = [&](const char* nome) { return CampoCsv(t.FieldByName(QString::fromLatin1(nome))->AsString()); };
    QString out = CabecalhoCsvTitulos() + fimLinha;
    for (t.First(); !t.Eof(); t.Next()) {
        const QStringList campos = {
            texto("CODIGO_EMPRESA"),
            texto("CHAVE"),
            texto("CODIGO_ESPECIE"),
            texto("NUMERO_TITULO"),
            texto("DESCRICAO_TITULO"),
            texto("CODIGO_CLIENTE"),
            texto("CODIGO_EMPENHO"),
            CampoCsv(data(t.FieldByName(QStringLiteral("DATA_EMISSAO")))),
            CampoCsv(data(t.FieldByName(QStringLiteral("DATA_VENCIMENTO")))),
            CampoCsv(data(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")))),
            valor(t.FieldByName(QStringLiteral("VALOR"))),
            CampoCsv(data(t.FieldByName(QStringLiteral("DATA_BAIXA")))),
            valor(t.FieldByName(QStringLiteral("VALOR_RECEBIDO"))),
        };
        out += campos.join(u',') + u',' + texto("CODIGO_TIPO_BAIXA") + QStringLiteral(", ")
            + texto("DESCRICAO_ESPECIE_COBRANCA") + fimLinha;
    }
    return out;
}

void GravaCsvTitulos(const QString& arquivo, db::DataSet& titulos)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::DatabaseError(QStringLiteral("Não foi possível criar o arquivo ") + arquivo + QStringLiteral(": ")
                                + f.errorString());
    // Built only after the file has opened, so a path that cannot be created raises without moving
    // the dataset.
    const QByteArray bytes = format::toWindows1252(TextoCsvTitulos(titulos));
    if (f.write(bytes) != bytes.size())
        throw db::DatabaseError(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

} // namespace talvo::finance
