/*
 * Stateless rules that turn a note's stored values into decisions: numbers, status letters, list
 * buttons, colours, tax amounts and display texts. None of them opens a query or touches a widget.
 * The status functions form a set: LetraDaCaixa gives the letter a box filters by,
 * LetraDoProcedimento the one sent to the colour procedure, and CaixaDaSituacaoNota leads from a
 * listed letter back to its box.
 */
#include "standalone_invoice/RegrasNotaAvulsa.h"

#include "platform/format/Numbers.h"

#include <QHash>

#include <cmath>

#include <stdexcept>

namespace talvo::standalone_invoice {

qint64 RegraMilhao(qint64 numero)
{
    const QString texto = QString::number(numero);
    // The length test spares 0, whose digits also convert to zero. 1000000 has seven digits ending
    // in "000000" and gives 1000001; 1000010 stays as it is.
    if (texto.size() > 6 && texto.right(6).toLongLong() == 0)
        return numero + 1;
    return numero;
}

QString TipoNumeroNFe(double notaServicoEletronica, double nfeProdutorRural)
{
    // The service flag is tested first, so it wins when both flags are 1.
    if (notaServicoEletronica == 1)
        return QStringLiteral("NFS");
    if (nfeProdutorRural == 1)
        return QStringLiteral("NSP");
    return QStringLiteral("NS");
}

bool SerieDosParametros(const QString& ramoAtividade, const QString& calculoFaturamento, int utilizaNfe,
                        int tipoAmbiente)
{
    if (ramoAtividade == QLatin1String("FRIG") || ramoAtividade == QLatin1String("SOAP"))
        return true;
    // With no billing method, NF-e use 1 in environment 2 gives true and in environment 1 gives
    // false.
    return calculoFaturamento.isEmpty() && (utilizaNfe == 0 || (utilizaNfe == 1 && tipoAmbiente == 2));
}

bool SerieProdutorRuralForaDoIntervalo(const QString& serie)
{
    if (serie.trimmed().isEmpty())
        return false;
    bool ok = false;
    const int n = serie.trimmed().toInt(&ok);
    // Text that is no number counts as outside: "A1" gives true, " 925 " gives false.
    return !ok || n < 920 || n > 969;
}

ResultadoFechamento ResultadoValidacao(qint64 divergencias, bool transmitidaForaSistema)
{
    // situacao stays empty here while the listed letter is "D", which the list query also derives
    // for a note with no SITUACAO but with divergence rows.
    if (divergencias > 0)
        return {QString(), QStringLiteral("D"), false};
    const QString s = transmitidaForaSistema ? QStringLiteral("I") : QStringLiteral("G");
    return {s, s, true};
}

BotoesLista RegraBotoesLista(const QString& situacao, int notaManual)
{
    if (situacao == QLatin1String("I"))
        return {true, notaManual == 1};
    if (situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return {false, false};
    return {true, true};
}

bool SituacaoBloqueiaTela(const QString& situacao)
{
    return situacao == QLatin1String("G") || situacao == QLatin1String("I") || situacao == QLatin1String("C")
        || situacao == QLatin1String("R");
}

QString LetraDaCaixa(CaixaSituacao caixa)
{
    // Indexed by the enum value, so the letters must follow the order of CaixaSituacao;
    // QuantidadeCaixas lies past the end.
    static const char* letras[] = {"P", "D", "G", "I", "C", "R"};
    return QString::fromLatin1(letras[caixa]);
}

QString LetraDoProcedimento(CaixaSituacao caixa)
{
    // Same index but another alphabet: "D" belongs to Abertas here and to Divergentes in
    // LetraDaCaixa.
    static const char* letras[] = {"D", "I", "E", "A", "C", "R"};
    return QString::fromLatin1(letras[caixa]);
}

CaixaSituacao CaixaDaSituacaoNota(const QString& s)
{
    if (s == QLatin1String("I"))
        return Emitidas;
    if (s == QLatin1String("P"))
        return Abertas;
    if (s == QLatin1String("D"))
        return Divergentes;
    if (s == QLatin1String("G"))
        return EmEmissao;
    if (s == QLatin1String("R"))
        return Denegadas;
    return Canceladas;
}

QColor CorDeTexto(const QString& texto)
{
    static const QHash<QString, QColor> nomes = {
        {"clblack", QColor(0, 0, 0)},        {"clmaroon", QColor(128, 0, 0)},   {"clgreen", QColor(0, 128, 0)},
        {"clolive", QColor(128, 128, 0)},    {"clnavy", QColor(0, 0, 128)},     {"clpurple", QColor(128, 0, 128)},
        {"clteal", QColor(0, 128, 128)},     {"clgray", QColor(128, 128, 128)}, {"clsilver", QColor(192, 192, 192)},
        {"clred", QColor(255, 0, 0)},        {"cllime", QColor(0, 255, 0)},     {"clyellow", QColor(255, 255, 0)},
        {"clblue", QColor(0, 0, 255)},       {"clfuchsia", QColor(255, 0, 255)}, {"claqua", QColor(0, 255, 255)},
        {"clwhite", QColor(255, 255, 255)},  {"clwindowtext", QColor(0, 0, 0)}, {"clwindow", QColor(255, 255, 255)},
        {"clmenu", QColor(240, 240, 240)},   {"clbtnface", QColor(240, 240, 240)},
    };
    const QString t = texto.trimmed();
    const auto achado = nomes.find(t.toLower());
    if (achado != nomes.end())
        return *achado;
    bool ok = false;
    const qlonglong n = t.startsWith(u'$') ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
    if (!ok || n < 0 || n > 0xFFFFFF)
        throw std::runtime_error(QStringLiteral("'%1' is not a valid color value").arg(texto).toStdString());
    // The low byte is red: "$FF8000" gives red 0, green 128, blue 255.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

} // namespace talvo::standalone_invoice

namespace talvo::standalone_invoice {

double ImpostoDebitado(double base, double aliquota)
{
    // The product is already in cents because the rate is a percentage: 150.25 at 18 gives 2704.5,
    // rounded to the even 2704, so 27.04.
    return std::nearbyint(base * aliquota) / 100.0;
}

QString DescricaoTipoTributacao(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Tributado");
    case 2: return QStringLiteral("Isentas");
    case 3: return QStringLiteral("Outras");
    case 5: return QStringLiteral("Substituicao");
    default: return QString();
    }
}

DocumentoDaChave PartesChaveAcesso(const QString& chave)
{
    if (chave.size() != 44)
        return {};
    // The number passes through an integer to drop leading zeros, "000001234" becoming "1234"; the
    // series keeps its own, as in "001".
    return {chave.mid(20, 2), chave.mid(22, 3), QString::number(chave.mid(25, 9).toLongLong())};
}

QString FormataValorTitulo(double valor)
{
    return format::FormatFloat(QStringLiteral("##,###,###,##0.00"), valor);
}

bool TitulosConferem(double somaTitulos, double totalNota)
{
    // Comparing the texts hides binary residues, such as 0.1 + 0.2 against 0.3.
    return FormataValorTitulo(somaTitulos) == FormataValorTitulo(totalNota);
}

double ValorDesconto(double percentual, double totalProdutos)
{
    return percentual * totalProdutos / 100.0;
}

} // namespace talvo::standalone_invoice
