/*
 * Turns one bank-slip title into its bar code, its printed bank fields, its instruction lines and
 * the finished slip. The getters work their results out again on each call from the properties as
 * they stand and store nothing, so a property changed between two calls shows in the second.
 * GerarPDF(), Imprimir(), Visualizar() and Relatorio() each build a new report through
 * buildSlipReport(); GerarPDF() also leaves a file in the temporary folder and hands back its
 * path.
 */
#include "platform/boleto/Titulo.h"

#include "platform/boleto/Banks.h"
#include "platform/boleto/BoletoError.h"
#include "platform/boleto/Checks.h"
#include "platform/boleto/SlipPage.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvo::boleto {

namespace {

// Earliest due date CodigoBarra() accepts: 07/10/1997 itself passes, 06/10/1997 is refused.
const QDate kFirstFactorDate(1997, 10, 7);

QString money(double value)
{
    return format::FormatFloat(QStringLiteral(",0.00"), value);
}

// Keeps the file in the temporary folder whatever the document number holds.
QString fileNamePart(const QString& text)
{
    // Each path separator, wildcard, quote or white-space character becomes one hyphen, so "12/34
    // A" gives "12-34-A". Static, so the pattern is built once.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\s]"));
    return QString(text).replace(unsafe, QStringLiteral("-"));
}

} // namespace

report::BarCode TgbCobCodBar::Imagem() const
{
    // Interleaved 2 of 5 encodes digits in pairs, so Codigo must have an even length; its 44
    // digits make 22 pairs.
    return report::BarCode::encode(report::BarCodeType::Interleaved2of5, Codigo);
}

TgbTitulo::TgbTitulo() = default;
TgbTitulo::~TgbTitulo() = default;

TgbCobCodBar TgbTitulo::CodigoBarra() const
{
    const BankCodes codes = bankCodes(*this);
    const std::int64_t cents = amountInCents(ValorDocumento);
    // A negative result is how amountInCents() reports an amount it cannot express. The upper
    // limit in the message, 99.999.999,99, is 9999999999 cents, ten digits.
    if (cents < 0)
        throw BoletoError(QStringLiteral("ValorDocumento"),
                          QStringLiteral("ValorDocumento %1 fora do código de barras: de 0,00 a 99.999.999,99.")
                              .arg(money(ValorDocumento)));
    // A null date skips this test and goes on to dueDateFactor(), since a title without a due date
    // is payable on sight.
    if (DataVencimento.isValid() && DataVencimento < kFirstFactorDate)
        throw BoletoError(QStringLiteral("DataVencimento"),
                          QStringLiteral("DataVencimento %1 anterior a 07/10/1997, início do fator de vencimento.")
                              .arg(format::DateToStr(DataVencimento)));
    TgbCobCodBar bar;
    bar.Codigo = assembleBarCode(codes.bank, dueDateFactor(DataVencimento), cents, codes.freeField);
    // Derived from the finished bar code rather than from the properties, so the typed line and
    // the bars cannot disagree.
    bar.LinhaDigitavel = formatDigitableLine(digitableLine(bar.Codigo));
    return bar;
}

QString TgbTitulo::NossoNumeroImpresso() const
{
    return bankCodes(*this).ourNumber;
}

QString TgbTitulo::CodigoBancoImpresso() const
{
    return bankCodeWithDigit(slipBank(*this));
}

QString TgbTitulo::AgenciaCodigoCedente() const
{
    return bankCodes(*this).agencyCode;
}

QStringList TgbTitulo::LinhasInstrucao() const
{
    QStringList lines;
    // CRLF is reduced to LF before the split, or each piece would keep a stray carriage return:
    // "A\r\nB" gives "A" and "B". An empty entry still yields one blank line.
    for (const QString& entry : Instrucoes)
        lines += QString(entry).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    if (ValorMoraJuros > 0)
        lines += QStringLiteral("Após o vencimento cobrar mora de R$ %1 ao dia.").arg(money(ValorMoraJuros));
    if (ValorDesconto > 0)
        lines += DataDesconto.isValid() ? QStringLiteral("Conceder desconto de R$ %1 até %2.")
                                              .arg(money(ValorDesconto), format::DateToStr(DataDesconto))
                                        : QStringLiteral("Conceder desconto de R$ %1.").arg(money(ValorDesconto));
    if (ValorAbatimento > 0)
        lines += DataAbatimento.isValid() ? QStringLiteral("Conceder abatimento de R$ %1 até %2.")
                                                .arg(money(ValorAbatimento), format::DateToStr(DataAbatimento))
                                          : QStringLiteral("Conceder abatimento de R$ %1.").arg(money(ValorAbatimento));
    return lines;
}

std::unique_ptr<report::Report> TgbTitulo::Relatorio() const
{
    return buildSlipReport(*this);
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    Q_UNUSED(OrigemGeracao);
    MensagemInstrucao.clear();
    const QString op = Operacao.trimmed().toUpper();
    // Tested after trimming and upper-casing, so " v " counts as V. The message quotes the text as
    // the caller gave it.
    if (op != QLatin1String("I") && op != QLatin1String("V") && op != QLatin1String("X"))
        throw BoletoError(QStringLiteral("Operacao"),
                          QStringLiteral("Operacao \"%1\" desconhecida: use I (imprimir), V (visualizar) ou X (arquivo).")
                              .arg(Operacao));
    // Built (and checked) before anything is written.
    const std::unique_ptr<report::Report> slip = buildSlipReport(*this);
    const QString stamp = digitsOf(format::DateTimeToStr(QDateTime::currentDateTime()));
    const QString path = QDir(QDir::tempPath())
                             .filePath(QStringLiteral("Tit") + fileNamePart(NossoNumero.trimmed())
                                       + fileNamePart(NumeroDocumento.trimmed()) + stamp + QStringLiteral(".pdf"));
    // A failed write may leave part of a file behind; it is removed before the same exception goes
    // on to the caller.
    try {
        slip->writePdf(path);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    // Filled once the PDF exists. The list was cleared on entry, so a caller that catches an
    // earlier error finds it empty.
    MensagemInstrucao = LinhasInstrucao();
    if (op == QLatin1String("I")) {
        slip->deviceType = report::DeviceType::Printer;
        slip->print();
    } else if (op == QLatin1String("V")) {
        slip->deviceType = report::DeviceType::Screen;
        slip->print();
    }
    return path;
}

void TgbTitulo::Imprimir(const QString& printerName)
{
    const std::unique_ptr<report::Report> slip = buildSlipReport(*this);
    slip->deviceType = report::DeviceType::Printer;
    slip->printerName = printerName;
    slip->print();
}

void TgbTitulo::Visualizar()
{
    const std::unique_ptr<report::Report> slip = buildSlipReport(*this);
    slip->deviceType = report::DeviceType::Screen;
    slip->print();
}

} // namespace talvo::boleto
