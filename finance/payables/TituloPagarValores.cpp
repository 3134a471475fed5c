/*
 * Works out what a payable title costs on a given day, cleans typed title numbers and compares a
 * split total with the title's value. These rules keep nothing between calls; the shared state is
 * the replaceable clock behind DataLocal. The net value takes its day as a parameter and does not
 * read that clock itself, so the caller chooses the day.
 */
#include "finance/payables/TituloPagarValores.h"

#include "platform/format/Numbers.h"

#include <QHash>

namespace talvo::finance::payables {

namespace {

std::function<QDate()>& relogio()
{
    static std::function<QDate()> r;
    return r;
}

// The zero of the date scale, which an empty original due date counts from.
const QDate kDataZero(1899, 12, 30);

} // namespace

QDate DataLocal()
{
    return relogio() ? relogio()() : QDate::currentDate();
}

void DefineRelogioLocal(std::function<QDate()> r)
{
    relogio() = std::move(r);
}

double ApuraValorLiquido(const ValoresTitulo& v, const QDate& hoje)
{
    if (v.dataBaixa.isValid())
        return 0;
    const double base = v.abatimento > 0 ? v.valor - v.abatimento : v.valor;
    QDate vencimento = v.vencimentoOriginal.isValid() ? v.vencimentoOriginal : kDataZero;
    // Paid on the Monday, a title due on the weekend before is not late.
    if (v.vencimentoOriginal.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        // The shift is not limited to the weekend just past: on Monday 16/09/2024 a title due
        // Saturday 07/09 counts from 09/09, so 7 days of daily interest instead of 9.
        if (vencimento.dayOfWeek() == Qt::Saturday)
            vencimento = vencimento.addDays(2);
        else if (vencimento.dayOfWeek() == Qt::Sunday)
            vencimento = vencimento.addDays(1);
    }
    const bool atrasado = hoje > vencimento;
    const double multa = atrasado && v.multa > 0 ? v.multa : 0;
    const double mora = atrasado && v.moraDiaria > 0 ? double(vencimento.daysTo(hoje)) * v.moraDiaria : 0;
    const double juros = v.valorJuros > 0 ? v.valorJuros : 0;
    double desconto = 0;
    // A percentage is taken from the full value, before the abatement: 10% on 200 with an
    // abatement of 50 is 20, not 15.
    if (v.dataDesconto.isValid() && hoje <= v.dataDesconto && v.desconto > 0)
        desconto = v.tipoDesconto != QLatin1String("%") ? v.desconto : v.desconto / 100 * v.valor;
    double descontoDiario = 0;
    if (v.vencimentoOriginal.isValid() && v.vencimentoOriginal > hoje && v.descontoDiario > 0)
        descontoDiario = v.descontoDiario * double(hoje.daysTo(v.vencimentoOriginal));
    const double bruto = base + multa + mora + juros;
    double liquido;
    // With 200, an abatement of 50, a discount of 10 and daily discounts of 6, the result is 150 -
    // 10 = 140; the 6 is dropped.
    if (v.abatimento <= 0)
        liquido = bruto - desconto - descontoDiario;
    else
        liquido = desconto > 0 ? bruto - desconto : bruto - descontoDiario;
    return liquido + v.taxaBoleto;
}

QString LimpaNumeroTitulo(const QString& numero)
{
    static const QHash<QChar, QChar> troca = [] {
        QHash<QChar, QChar> t;
        auto poe = [&t](const QString& de, QChar para) {
            for (QChar c : de)
                t.insert(c, para);
        };
        poe(QStringLiteral("$@^`~ª´º"), u'.');
        poe(QStringLiteral("ÀÁÂÃÄ"), u'A');
        poe(QStringLiteral("ÈÉÊË"), u'E');
        poe(QStringLiteral("ÌÍÎÏ"), u'I');
        poe(QStringLiteral("ÒÓÔÕÖ"), u'O');
        poe(QStringLiteral("ÙÚÛÜ"), u'U');
        poe(QStringLiteral("àáâãä"), u'a');
        poe(QStringLiteral("èéêë"), u'e');
        poe(QStringLiteral("ìíîï"), u'i');
        poe(QStringLiteral("òóôõö"), u'o');
        poe(QStringLiteral("ùúûü"), u'u');
        return t;
    }();
    QString s = numero;
    for (QChar& c : s)
        c = troca.value(c, c);
    return s;
}

bool RateioConfere(double valorTitulo, double totalRateio)
{
    // Comparing the formatted texts hides binary noise: 0.1 + 0.2 and 0.3 both read 0.30.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    return format::FormatFloat(mascara, valorTitulo) == format::FormatFloat(mascara, totalRateio);
}

} // namespace talvo::finance::payables
