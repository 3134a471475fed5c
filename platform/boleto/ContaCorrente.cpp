/*
 * Turns the documents of an account into titles and prints them. Titulo joins the account's own
 * data (bank, agency, beneficiary) with one document's data in a fresh title, parsing the texts on
 * the way. ImprimeBoletosSemPreview builds the whole batch through it before printing, while
 * MascaraNossoNumero asks the bank rules for a size through a throwaway title.
 */
#include "platform/boleto/ContaCorrente.h"

#include "platform/boleto/Banks.h"
#include "platform/boleto/BoletoError.h"
#include "platform/format/DateTime.h"

#include <vector>

namespace talvo::boleto {

namespace {

// "1234-5" -> number and digit.
std::pair<QString, QString> split(const QString& text)
{
    const QString t = text.trimmed();
    // The last dash separates the digit; text without a dash is all number, with an empty digit.
    const int dash = t.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return {t, QString()};
    return {t.left(dash).trimmed(), t.mid(dash + 1).trimmed()};
}

QDate dateOf(const QString& text, const QString& field)
{
    // Blank text means "no date" and gives a null QDate; text that does not parse throws, naming
    // the field.
    if (text.trimmed().isEmpty())
        return {};
    QDate d;
    if (!format::TryStrToDate(text.trimmed(), d))
        throw BoletoError(field, QStringLiteral("%1 \"%2\" não é uma data válida.").arg(field, text.trimmed()));
    return d;
}

} // namespace

int ContaCorrente::MascaraNossoNumero() const
{
    // ourNumberSize takes a title, so a temporary one is filled with the bank, wallet and
    // beneficiary code.
    TgbTitulo probe;
    probe.Cedente.ContaBancaria.Banco.Codigo = CodigoBanco;
    probe.Carteira = Carteira;
    probe.Cedente.CodigoCedente = split(CodigoCedente).first;
    return ourNumberSize(probe);
}

std::unique_ptr<TgbTitulo> ContaCorrente::Titulo(int index) const
{
    const CbxDocumentoCobranca& d = DocumentosCobranca[index];
    auto t = std::make_unique<TgbTitulo>();
    TgbContaBancaria& conta = t->Cedente.ContaBancaria;
    conta.Banco.Codigo = CodigoBanco;
    std::tie(conta.CodigoAgencia, conta.DigitoAgencia) = split(CodigoAgencia);
    std::tie(conta.NumeroConta, conta.DigitoConta) = split(NumeroContaCorrente);
    std::tie(t->Cedente.CodigoCedente, t->Cedente.DigitoCodigoCedente) = split(CodigoCedente);
    t->Cedente.Nome = NomeCedente;
    t->Cedente.NumeroCPFCGC = CNPJCedente;
    t->Carteira = Carteira;

    QString nn = d.NossoNumero.trimmed();
    // The title takes the number without its check digit, so "1234567" becomes "123456" here.
    if (!d.CalculaDacNossoNumero && !nn.isEmpty())
        nn.chop(1);
    t->NossoNumero = nn;
    t->NumeroDocumento = d.NumeroDocumento;
    t->DataDocumento = dateOf(d.DataDocumento, QStringLiteral("DataDocumento"));
    t->DataVencimento = dateOf(d.DataVencimento, QStringLiteral("DataVencimento"));
    const QDate processing = dateOf(d.DataProcessamento, QStringLiteral("DataProcessamento"));
    t->DataProcessamento = processing.isValid() ? QDateTime(processing, QTime(0, 0)) : QDateTime::currentDateTime();
    t->ValorDocumento = d.ValorDocumento;
    t->ValorDesconto = d.ValorDesconto;
    // A daily amount takes precedence over the percentage; otherwise a document of 500.00 at 0.2
    // percent gives 1.00 a day.
    t->ValorMoraJuros = d.ValorJurosDiaAtraso > 0 ? d.ValorJurosDiaAtraso
                                                  : d.ValorDocumento * d.PercentualJurosDiaAtraso / 100;

    t->Sacado.Nome = d.NomeSacado;
    // A filled CPF decides for a natural person, even when a CNPJ is filled too.
    const bool person = !d.CPFSacado.trimmed().isEmpty();
    t->Sacado.TipoInscricao = person ? tiPessoaFisica : tiPessoaJuridica;
    t->Sacado.NumeroCPFCGC = person ? d.CPFSacado : d.CNPJSacado;
    t->Sacado.Endereco.Rua = d.EnderecoSacado;
    t->Sacado.Endereco.Bairro = d.BairroSacado;
    t->Sacado.Endereco.Cidade = d.CidadeSacado;
    t->Sacado.Endereco.Estado = d.EstadoSacado;
    t->Sacado.Endereco.CEP = d.CepSacado;

    if (!d.PadroesBoleto.Demonstrativo.trimmed().isEmpty())
        t->Instrucoes += d.PadroesBoleto.Demonstrativo;
    if (!d.PadroesBoleto.InstrucoesCaixa.trimmed().isEmpty())
        t->Instrucoes += d.PadroesBoleto.InstrucoesCaixa;
    return t;
}

void ContaCorrente::ImprimeBoletosSemPreview(const QString& printerName)
{
    std::vector<std::unique_ptr<TgbTitulo>> titles;
    for (int i = 0; i < DocumentosCobranca.Count(); ++i) {
        titles.push_back(Titulo(i));
        // The result is dropped: the call is made for its exceptions, which leave this loop before
        // anything has been printed.
        titles.back()->CodigoBarra();
    }
    for (const auto& t : titles)
        t->Imprimir(printerName);
}

} // namespace talvo::boleto
