/*
 * Settles a payment receipt's layout, date parameter and history wording from plain arguments; the
 * functions keep no state, and today's date is passed in.
 */
#include "finance/payables/ReciboPagarRegras.h"

namespace talvo::finance::payables {

LayoutRecibo layoutRecibo(const QVariant& valor)
{
    const QString v = valor.isNull() ? QString() : valor.toString();
    if (v == QLatin1String("LAYOUT_B"))
        return LayoutRecibo::B;
    if (v == QLatin1String("LAYOUT_C"))
        return LayoutRecibo::C;
    if (v == QLatin1String("LAYOUT_D"))
        return LayoutRecibo::D;
    if (v == QLatin1String("LAYOUT_E"))
        return LayoutRecibo::E;
    if (v == QLatin1String("LAYOUT_F"))
        return LayoutRecibo::F;
    return LayoutRecibo::A;
}

bool pedeDataPagamento(LayoutRecibo layout)
{
    return layout == LayoutRecibo::C || layout == LayoutRecibo::D;
}

std::optional<QDate> dataDigitada(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QVariant dataParametro(const std::optional<QDate>& data, const QDate& hoje)
{
    // Both ends count: with hoje 01/01/2024 the last day taken is 29/12/2033. Outside them the
    // null keeps the QDateTime type, so the parameter stays a date.
    if (!data || *data < QDate(1970, 1, 1) || *data > hoje.addDays(3650))
        return QVariant(QMetaType(QMetaType::QDateTime));
    return QDateTime(*data, QTime(0, 0));
}

QString textoReferencia(int qtdBaixas, const QVariant& dataBaixa, const QDate& dataPagamento)
{
    // Without a paying movement there is no heading. For a title settled on 10/05, a payment of
    // 03/05 reads parcial; one of 10/05 reads final with two movements and total with one.
    if (qtdBaixas <= 0)
        return {};
    // An open title has no settlement day, which differs from any payment day.
    const bool difere = dataBaixa.isNull() || dataBaixa.toDateTime().date() != dataPagamento;
    if (difere)
        return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas > 1 ? QStringLiteral("referente ao pagamento final do(s):")
                         : QStringLiteral("referente ao pagamento total do(s):");
}

} // namespace talvo::finance::payables
