#include "layouts/tradebill/DuplicataComponente.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"

namespace talvo::layouts::duplicata {

std::array<QString, 3> ExtensoAsteriscos(plugin::PrintForm& forma, double valor)
{
    forma.setField(QStringLiteral("extenso"), valor);
    const QString extenso = (forma.field(QStringLiteral("extenso")).toString() + u' ' + QString(135, u'*')).trimmed();
    std::array<QString, 3> texto;
    for (int i = 0; i < 3; ++i) {
        texto[size_t(i)] = frame::RemoveAcentos(extenso.mid(i * 43, 43)).toUpper();
        forma.setField(QStringLiteral("texto%1").arg(i + 1), extenso.mid(i * 43, 43));
    }
    return texto;
}

QString DataPorExtenso(const db::Query& q, const char* coluna)
{
    const QDate d = q.FieldByName(QString::fromLatin1(coluna))->AsDateTime().date();
    return QStringLiteral("%1 DE %2 DE %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(frame::MesExtenso(d.month()).toUpper())
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString Vencimento(const db::Query& q)
{
    const db::Field* vencimento = q.FieldByName(QStringLiteral("data_vencimento"));
    return vencimento->AsDateTime().date() != q.FieldByName(QStringLiteral("data_emissao"))->AsDateTime().date()
        ? vencimento->AsString()
        : QStringLiteral("C/Apresen.");
}

QString Documento(const QString& tipoPessoa, const QString& numero)
{
    if (std::none_of(numero.cbegin(), numero.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return numero;
    return tipoPessoa == u"J" ? frame::FormataCNPJ(numero) : frame::FormataCPF(numero);
}

QString Numero(const char* mascara, double valor, int largura)
{
    return frame::PreencheEsquerda(format::FormatFloat(QString::fromLatin1(mascara), valor), largura);
}

} // namespace talvo::layouts::duplicata
