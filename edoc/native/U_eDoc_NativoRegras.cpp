/*
 * Rules of the document window with no window or database access: billing-date checks, contingency
 * modes by state, certificate warnings and the ini settings. A state picks its SVC through four
 * lists, and the same lists feed both the mode texts offered and the kit mode. A chosen text goes
 * through a formaEmissao function, which yields a code and a normalised description, and the
 * modoKit functions turn such a description into a kit mode. Checks answer with a message, where
 * empty means no objection; only the ini functions throw.
 */
#include "edoc/native/U_eDoc_NativoRegras.h"

#include <QSettings>

#include <stdexcept>

namespace talvo::edoc {

namespace {

// Each document type has two lists that share no state. A state placed in both would silently take
// the list tested first in the functions below.
const QString kSvcAnNFe = QStringLiteral("AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP, TO");
const QString kSvcRsNFe = QStringLiteral("AM, BA, GO, MA, MS, MT, PE, PR");
const QString kSvcSpCTe = QStringLiteral("AP, PE, RR, SP, PR, MG");
const QString kSvcRsCTe = QStringLiteral("AC, AL, AM, BA, CE, DF, ES, GO, MA, PA, PB, PI, RJ, RN, RO, SC, SE, TO, MT, MS, RS");

// An empty state is in no list (the lists are tested as substrings).
bool naLista(const QString& lista, const QString& uf)
{
    // The lists are upper case with two-letter codes, so " sp " is trimmed and raised to "SP"
    // before the test.
    return !uf.trimmed().isEmpty() && lista.contains(uf.trimmed().toUpper());
}

// Removes the marker a disabled mode carries in its text, so "EPEC (Desabilitado)" compares equal
// to "EPEC".
QString semDesabilitado(const QString& entrada)
{
    QString t = entrada;
    t.remove(QStringLiteral(" (Desabilitado)"));
    return t.trimmed();
}

// Accepts any whole number, zero and negatives included; blank text throws, so callers put in
// their default first. The key name only serves the error message.
int lerInteiro(const QString& texto, const char* chave)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value (%2)")
                                        .arg(texto, QString::fromLatin1(chave))
                                        .toStdString());
    return v;
}

} // namespace

// An empty result lets the note through. The state of the billing date is tested before the dates,
// so a closed day is reported even when the note's date is wrong as well. Only equal dates pass:
// with billing on the 12th, a note of the 11th stops at the third check and one of the 13th at the
// fourth. The two text parameters are used for the messages alone.
QString validaDataFaturamento(bool existe, const QString& situacaoControle, const QDate& saida,
                              const QString& saidaTexto, const QDate& faturamento, const QString& faturamentoTexto)
{
    const QString s = situacaoControle.trimmed();
    if (!existe || s.isEmpty() || s == QLatin1String("P"))
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    if (s == QLatin1String("F"))
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    if (saida < faturamento)
        return QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                              "escolhida na tela principal! (Data Saída Nota: ")
            + saidaTexto + QStringLiteral(" Data de Faturamento: ") + faturamentoTexto + QStringLiteral(")");
    if (saida > faturamento)
        return QStringLiteral("A Data Movimento ") + saidaTexto + QStringLiteral(" maior que a Data do Faturamento ")
            + faturamentoTexto;
    return {};
}

// The label is written only when the state is in a list; otherwise the caller's text stays as it
// was, and a null pointer is accepted. "SP" gives Normal, SVC-AN, EPEC; an empty state gives
// Normal, EPEC.
QStringList modosNFe(const QString& uf, QString* rotuloScan)
{
    QStringList r{QStringLiteral("Normal")};
    if (naLista(kSvcAnNFe, uf)) {
        r << QStringLiteral("SVC-AN");
        if (rotuloScan)
            *rotuloScan = QStringLiteral("Situação SVC-AN");
    } else if (naLista(kSvcRsNFe, uf)) {
        r << QStringLiteral("SVC-RS");
        if (rotuloScan)
            *rotuloScan = QStringLiteral("Situação SVC-RS");
    }
    r << QStringLiteral("EPEC");
    return r;
}

// Same label rule as modosNFe, but other lists: "SP" gives Normal, FS-DA, SVC-SP, EPEC, NFF.
QStringList modosCTe(const QString& uf, QString* rotuloScan)
{
    QStringList r{QStringLiteral("Normal"), QStringLiteral("FS-DA")};
    if (naLista(kSvcSpCTe, uf)) {
        r << QStringLiteral("SVC-SP");
        if (rotuloScan)
            *rotuloScan = QStringLiteral("Situação SVC-SP");
    } else if (naLista(kSvcRsCTe, uf)) {
        r << QStringLiteral("SVC-RS");
        if (rotuloScan)
            *rotuloScan = QStringLiteral("Situação SVC-RS");
    }
    r << QStringLiteral("EPEC") << QStringLiteral("NFF");
    return r;
}

// Must test the same lists in the same order as modosNFe, or the mode offered and the one used
// would differ. moNormal here means that the state has no SVC.
fiscalkit::TModoOperacao svcNFe(const QString& uf)
{
    if (naLista(kSvcAnNFe, uf))
        return fiscalkit::moSVCAN;
    if (naLista(kSvcRsNFe, uf))
        return fiscalkit::moSVCRS;
    return fiscalkit::moNormal;
}

fiscalkit::TModoOperacao svcCTe(const QString& uf)
{
    if (naLista(kSvcSpCTe, uf))
        return fiscalkit::moSVCSP;
    if (naLista(kSvcRsCTe, uf))
        return fiscalkit::moSVCRS;
    return fiscalkit::moNormal;
}

// The codes belong to the document type: EPEC is 4 here and 2 in formaEmissaoCTe. The match is
// case-sensitive, and unknown or empty text falls back to 1, Normal.
TFormaEmissao formaEmissaoNFe(const QString& entrada)
{
    const QString t = semDesabilitado(entrada);
    if (t == QLatin1String("FS-DA"))
        return {5, t, {}};
    if (t == QLatin1String("SVC-AN"))
        return {6, t, {}};
    if (t == QLatin1String("SVC-RS"))
        return {7, t, {}};
    if (t == QLatin1String("EPEC"))
        return {4, t, {}};
    return {1, QStringLiteral("Normal"), {}};
}

TFormaEmissao formaEmissaoCTe(const QString& entrada)
{
    const QString t = semDesabilitado(entrada);
    if (t == QLatin1String("FS-DA"))
        return {5, t, {}};
    if (t == QLatin1String("SVC-RS"))
        return {7, t, {}};
    if (t == QLatin1String("SVC-SP"))
        return {8, t, {}};
    if (t == QLatin1String("EPEC"))
        return {2, t, {}};
    if (t == QLatin1String("NFF"))
        return {3, t, {}};
    return {1, QStringLiteral("Normal"), {}};
}

// The prefix stops before the letter that may carry an accent, so both spellings match. The
// description returned is the unaccented one that modoKitMDFe compares with.
TFormaEmissao formaEmissaoMDFe(const QString& entrada)
{
    if (semDesabilitado(entrada).toUpper().startsWith(QStringLiteral("CONTING")))
        return {2, QStringLiteral("CONTINGENCIA"), {}};
    return {1, QStringLiteral("NORMAL"), {}};
}

// Unknown text, "FS-DA" included, keeps the mode passed in instead of falling back to normal. The
// "(Desabilitado)" marker is not removed here, so the description must come without it.
fiscalkit::TModoOperacao modoKitNFe(const QString& descricao, fiscalkit::TModoOperacao atual)
{
    const QString d = descricao.toUpper();
    if (d == QLatin1String("NORMAL"))
        return fiscalkit::moNormal;
    if (d == QLatin1String("EPEC"))
        return fiscalkit::moEPEC;
    if (d == QLatin1String("SVC-AN"))
        return fiscalkit::moSVCAN;
    if (d == QLatin1String("SVC-RS"))
        return fiscalkit::moSVCRS;
    return atual;
}

fiscalkit::TModoOperacao modoKitCTe(const QString& descricao, fiscalkit::TModoOperacao atual)
{
    const QString d = descricao.toUpper();
    if (d == QLatin1String("NORMAL"))
        return fiscalkit::moNormal;
    // Both spellings are accepted; the mode list and formaEmissaoCTe use the one with the hyphen.
    if (d == QLatin1String("FSDA") || d == QLatin1String("FS-DA"))
        return fiscalkit::moFSDA;
    if (d == QLatin1String("SVC-SP"))
        return fiscalkit::moSVCSP;
    if (d == QLatin1String("SVC-RS"))
        return fiscalkit::moSVCRS;
    if (d == QLatin1String("EPEC"))
        return fiscalkit::moEPEC;
    if (d == QLatin1String("NFF"))
        return fiscalkit::moNFF;
    return atual;
}

fiscalkit::TModoOperacao modoKitMDFe(const QString& descricao, fiscalkit::TModoOperacao atual)
{
    const QString d = descricao.toUpper();
    if (d == QLatin1String("NORMAL"))
        return fiscalkit::moNormal;
    if (d == QLatin1String("CONTINGENCIA"))
        return fiscalkit::moContingencia;
    return atual;
}

// The limit itself is excluded: with diasNotificacao 30, 29 days left gives a warning and 30 gives
// none. Zero and negative days always give a message, whatever the limit.
QString avisoVencimentoCertificado(int dias, int diasNotificacao)
{
    if (dias > 0 && dias < diasNotificacao)
        return QStringLiteral("Faltam ") + QString::number(dias) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
    if (dias == 0)
        return QStringLiteral("O Certificado Digital Vence Hoje!");
    if (dias < 0)
        return QStringLiteral("O Certificado Digital expirou!");
    return {};
}

QString textoStatusServico(const TRetornoManager& retorno)
{
    if (retorno.situacao.trimmed() == QLatin1String("107"))
        return QStringLiteral("Serviço em operação");
    return retorno.descricaoRetorno;
}

// Missing or blank keys take 5000 and 2, and these defaults are written back to the file.
ConfigConsultaNFe lerConfigConsultaNFe(const QString& arquivo)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    const QString intervalo = ini.value(QStringLiteral("NFe/IntervaloConsulta")).toString();
    const QString tentativas = ini.value(QStringLiteral("NFe/NumeroTentativas")).toString();
    ConfigConsultaNFe c;
    // Both values are parsed before anything is written, so an invalid number throws and leaves
    // the file without new defaults.
    c.IntervaloConsulta = lerInteiro(intervalo.trimmed().isEmpty() ? QStringLiteral("5000") : intervalo, "IntervaloConsulta");
    c.NumeroTentativas = lerInteiro(tentativas.trimmed().isEmpty() ? QStringLiteral("2") : tentativas, "NumeroTentativas");
    if (intervalo.trimmed().isEmpty())
        ini.setValue(QStringLiteral("NFe/IntervaloConsulta"), QStringLiteral("5000"));
    if (tentativas.trimmed().isEmpty())
        ini.setValue(QStringLiteral("NFe/NumeroTentativas"), QStringLiteral("2"));
    ini.sync();
    return c;
}

QString lerImpressoraEdoc(const QString& arquivo)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    return ini.value(QStringLiteral("NFe/Printer")).toString();
}

void gravarImpressoraEdoc(const QString& arquivo, const QString& impressora)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.setValue(QStringLiteral("NFe/Printer"), impressora);
    // setValue only changes the copy in memory; sync writes the file, so the status has to be read
    // after it to catch a failed write.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\"").arg(arquivo).toStdString());
}

} // namespace talvo::edoc
